"""Demo-song generator: arrangement, chart, audio and catalogue of the songs that ship with the game."""
