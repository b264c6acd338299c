"""Texts in ko."""

CODE = "ko"
