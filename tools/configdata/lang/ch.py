"""Texts in ch."""

CODE = "ch"
