"""The drawings behind make_pictures.py."""
