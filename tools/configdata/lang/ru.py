"""Texts in ru."""

CODE = "ru"
