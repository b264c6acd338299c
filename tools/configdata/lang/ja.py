"""Texts in ja."""

CODE = "ja"
