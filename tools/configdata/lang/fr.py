"""Texts in fr."""

CODE = "fr"
