"""Texts in de."""

CODE = "de"
