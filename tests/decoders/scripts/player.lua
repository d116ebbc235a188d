-- Fixture: marks the script folder of the decoder tests.
fixture = fixture or {}
