"""The songs that ship with the game. Every melody is a public-domain theme or our own tune."""

from makesongs.model import UNLOCK_GEM, UNLOCK_NONE, UNLOCK_VIDEO, Section, Song, Variant

# Lines that come back within a song, named once.
ODE_OPENING = "E4:1 E4 F4 G4 | G4 F4 E4 D4 | C4 C4 D4 E4"
JINGLE_OPENING = "E4:1 E4 E4:2 | E4:1 E4 E4:2 | E4:1 G4 C4:1.5 D4:0.5 | E4:4 | " \
                 "F4:1 F4 F4:1.5 F4:0.5 | F4:1 E4 E4 E4:0.5 E4:0.5"
JINGLE_VERSE_START = "G3:1 E4 D4 C4"
RONDO_OPENING = "C5:0.5 r:0.5 D5:0.25 C5 B4 C5 | E5:0.5 r:0.5 F5:0.25 E5 D#5 E5 | " \
                "B5:0.25 A5 G#5 A5 B5 A5 G#5 A5 | C6:1 A5:0.5 C6:0.5"
BAZAAR_MAJOR_START = "E5:0.5 F5 G5 G5 | A5:0.25 G5 F5 E5"
GREENSLEEVES_TURN = "D5:2 B4:1 | G4:1.5 A4:0.5 B4:1"
GREENSLEEVES_HALF_CLOSE = "C5:2 A4:1 | A4:1.5 G#4:0.5 A4:1 | B4:2 G#4:1"
GREENSLEEVES_FULL_CLOSE = "C5:1.5 B4:0.5 A4:1 | G#4:1.5 F#4:0.5 G#4:1 | A4:3"
GREENSLEEVES_VERSE = f"C5:2 D5:1 | E5:1.5 F5:0.5 E5:1 | {GREENSLEEVES_TURN}"
GREENSLEEVES_CHORUS = f"G5:3 | G5:1.5 F#5:0.5 E5:1 | {GREENSLEEVES_TURN}"
MOUNTAIN_OPENING = "A3:0.5 B3 C4 D4 E4 C4 E4:1 | D#4:0.5 B3 D#4:1 D4:0.5 Bb3 D4:1 | " \
                   "A3:0.5 B3 C4 D4 E4 C4 E4 A4"
KOROBEINIKI_CLOSE = "C5:1 A4:1 A4:2"
KOROBEINIKI_1 = "E5:1 B4:0.5 C5:0.5 D5:1 C5:0.5 B4:0.5 | A4:1 A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 | " \
                f"B4:1.5 C5:0.5 D5:1 E5:1 | {KOROBEINIKI_CLOSE}"
KOROBEINIKI_2 = "r:0.5 D5:1 F5:0.5 A5:1 G5:0.5 F5:0.5 | E5:1.5 C5:0.5 E5:1 D5:0.5 C5:0.5 | " \
                f"B4:1 B4:0.5 C5:0.5 D5:1 E5:1 | {KOROBEINIKI_CLOSE}"

SUNNY_SHORES = Song(
    m_id=1, title="Sunny Shores", artist="The Snowball Band", unlock=UNLOCK_NONE, gems=0,
    tempo=126, meter=4, transpose=2, easy_grid=2, bass="walk", comp=4, pad=48,
    origin="Ode to Joy (Beethoven, Symphony No. 9), public domain; the bridge is our own",
    variants=(Variant(lead=73, octave=12), Variant(lead=80, octave=12, level=1),
              Variant(lead=80, octave=12, level=2, double=61)),
    sections={
        "intro": Section("C G7"),
        "theme": Section("C G C G | C G C G.C | G.C G.C G.C Am.G | C G C G.C", (
            f"{ODE_OPENING} | E4:1.5 D4:0.5 D4:2",
            f"{ODE_OPENING} | D4:1.5 C4:0.5 C4:2",
            "D4:1 D4 E4 C4 | D4 E4:0.5 F4:0.5 E4:1 C4 | D4 E4:0.5 F4:0.5 E4:1 D4 | C4 D4 G3:2",
            f"{ODE_OPENING} | D4:1.5 C4:0.5 C4:2")),
        "bridge": Section("F C F C | F C G G7", (
            "A4:1 A4 G4 F4 | G4:2 C4:2 | A4:1 A4 Bb4 C5 | G4:3 r:1",
            "F4:1 G4 A4 F4 | E4 F4 G4 E4 | D4 E4 F4 D4 | G4:4")),
        "end": Section("C", ("C4:4",), hold=True),
    },
    form=(("intro", 0), ("theme", 0), ("bridge", 1), ("theme", 2), ("end", 2)))

FROST_PARADE = Song(
    m_id=2, title="Frost Parade", artist="Pine Hill Players", unlock=UNLOCK_NONE, gems=0,
    tempo=132, meter=4, transpose=5, easy_grid=2, bass="walk", comp=4, pad=49,
    origin="Jingle Bells (J. Pierpont, 1857), public domain",
    variants=(Variant(lead=73), Variant(lead=11, level=1),
              Variant(lead=9, octave=12, level=2, double=56)),
    sections={
        "intro": Section("C G7"),
        "chorus": Section("C C C C | F C D7 G | C C C C | F C G7 C", (
            f"{JINGLE_OPENING} | E4:1 D4 D4 E4 | D4:2 G4:2",
            f"{JINGLE_OPENING} | G4:1 G4 F4 D4 | C4:4")),
        "verse": Section("C C C F | Dm G G C | C C C F | Dm G7 G7 C", (
            f"{JINGLE_VERSE_START} | G3:3 G3:0.5 G3:0.5 | {JINGLE_VERSE_START} | A3:4 | "
            "A3:1 F4 E4 D4 | B3:4 | G4:1 G4 F4 D4 | E4:4",
            f"{JINGLE_VERSE_START} | G3:4 | {JINGLE_VERSE_START} | A3:3 A3:1 | "
            "A3:1 F4 E4 D4 | G4:1 G4 G4 G4 | A4:1 G4 F4 D4 | C4:2 G4:2")),
        "end": Section("C", ("C4:4",), hold=True),
    },
    form=(("intro", 0), ("chorus", 0), ("verse", 1), ("chorus", 2), ("end", 2)))

BRASS_BAZAAR = Song(
    m_id=3, title="Brass Bazaar", artist="Lumen Quartet", unlock=UNLOCK_GEM, gems=300,
    tempo=116, meter=2, transpose=0, easy_grid=2, bass="walk", comp=4, pad=48,
    origin="Rondo alla turca (Mozart, Sonata K. 331), public domain; the C major part is our own",
    variants=(Variant(lead=12), Variant(lead=56, level=1),
              Variant(lead=80, level=2, double=61)),
    sections={
        "intro": Section("Am E", ("r:3 B4:0.25 A4 G#4 A4",)),
        "rondo": Section("Am Am E Am | Em Em B7 E | Am Am E Am | Am E Dm.E Am", (
            RONDO_OPENING,
            "B5:0.5 A5 G5 A5 | B5:0.5 A5 G5 A5 | B5:0.5 A5 G5 F#5 | E5:1 B4:0.25 A4 G#4 A4",
            RONDO_OPENING,
            "A5:0.5 B5 C6 B5 | A5:0.5 G#5 A5 E5 | F5:0.5 D5 C5 B4 | A4:1.5 r:0.5")),
        "major": Section("C G7 C G7 | C G7 F.G C.E", (
            f"{BAZAAR_MAJOR_START} D5:1 | C5:0.5 D5 E5 E5 | F5:0.25 E5 D5 C5 B4:1",
            f"{BAZAAR_MAJOR_START} D5:0.5 G5 | C6:0.5 B5 A5 G5 | C6:1 B4:0.25 A4 G#4 A4")),
        "end": Section("Am", ("A4:2",), hold=True),
    },
    form=(("intro", 0), ("rondo", 0), ("major", 1), ("rondo", 1), ("major", 2), ("rondo", 2),
          ("end", 2)))

WINTER_WALTZ = Song(
    m_id=4, title="Winter Waltz", artist="Aurora Strings", unlock=UNLOCK_GEM, gems=500,
    tempo=150, meter=3, transpose=0, easy_grid=3, bass="waltz", comp=0, pad=49,
    origin="Greensleeves (English traditional), public domain",
    variants=(Variant(lead=73), Variant(lead=40, level=1),
              Variant(lead=73, level=2, double=71)),
    sections={
        "intro": Section("Am Am", ("r:3 r:2 A4:1",)),
        "verse": Section("Am C G Em | Am E E Am | Am C G Em | Am E Am Am", (
            f"{GREENSLEEVES_VERSE} | {GREENSLEEVES_HALF_CLOSE} | E4:2 A4:1",
            f"{GREENSLEEVES_VERSE} | {GREENSLEEVES_FULL_CLOSE} | A4:3")),
        "chorus": Section("C C G Em | Am E E E | C C G Em | Am E Am Am", (
            f"{GREENSLEEVES_CHORUS} | {GREENSLEEVES_HALF_CLOSE} | E4:3",
            f"{GREENSLEEVES_CHORUS} | {GREENSLEEVES_FULL_CLOSE} | A4:2 A4:1")),
        "end": Section("Am", ("A4:3",), hold=True),
    },
    form=(("intro", 0), ("verse", 0), ("chorus", 0), ("verse", 1), ("chorus", 2), ("end", 2)))

MOUNTAIN_CHASE = Song(
    m_id=5, title="Mountain Chase", artist="Glacier Kids", unlock=UNLOCK_VIDEO, gems=0,
    tempo=138, meter=4, transpose=2, easy_grid=2, bass="eighths", comp=4, pad=48,
    origin="In the Hall of the Mountain King (Grieg, Peer Gynt), public domain; "
           "the climbing answer is our own",
    variants=(Variant(lead=45), Variant(lead=71, octave=12, level=1),
              Variant(lead=81, octave=12, level=2, double=61)),
    sections={
        "intro": Section("Am E"),
        "theme": Section("Am E Am C | Am E Am C.Am", (
            f"{MOUNTAIN_OPENING} | G4:0.5 E4 C4 E4 G4:2",
            f"{MOUNTAIN_OPENING} | G4:0.5 E4 C4 E4 A4:2")),
        "answer": Section("E E E E7 | Am Dm.Am G.Am E", (
            "E4:0.5 F#4 G#4 A4 B4 G#4 B4:1 | C5:0.5 G#4 C5:1 B4:0.5 G#4 B4:1 | "
            "E4:0.5 F#4 G#4 A4 B4 G#4 B4 E5 | D5:0.5 B4 G#4 B4 D5:2",
            "A4:0.5 B4 C5 D5 E5 C5 E5:1 | F5:0.5 D5 F5:1 E5:0.5 C5 E5:1 | "
            "D5:0.5 B4 D5:1 C5:0.5 A4 C5:1 | B4:0.5 G#4 B4 D5 E5:2")),
        "end": Section("Am", ("A3:4",), hold=True),
    },
    form=(("intro", 0), ("theme", 0), ("theme", 1), ("answer", 1), ("theme", 2), ("answer", 2),
          ("end", 2)))

POLAR_SPRINT = Song(
    m_id=6, title="Polar Sprint", artist="DJ Frostbite", unlock=UNLOCK_VIDEO, gems=0,
    tempo=160, meter=4, transpose=0, easy_grid=2, bass="eighths", comp=4, pad=89,
    origin="Korobeiniki (Russian traditional), public domain",
    variants=(Variant(lead=80), Variant(lead=81, level=1),
              Variant(lead=80, level=2, double=81)),
    sections={
        "intro": Section("Am E"),
        "theme": Section("E Am E Am | Dm C E Am | E Am E Am | Dm C E Am",
                         (KOROBEINIKI_1, KOROBEINIKI_2, KOROBEINIKI_1, KOROBEINIKI_2)),
        "slow": Section("Am E Am E | Am E Am E", (
            "E5:2 C5:2 | D5:2 B4:2 | C5:2 A4:2 | G#4:4",
            "E5:2 C5:2 | D5:2 B4:2 | C5:1 E5:1 A5:2 | G#5:4")),
        "end": Section("Am", ("A4:4",), hold=True),
    },
    form=(("intro", 0), ("theme", 0), ("slow", 1), ("theme", 1), ("theme", 2), ("end", 2)))

SAINTS_VERSE = (
    "r:1 C4:1 E4 F4 | G4:4 | r:1 C4 E4 F4 | G4:4",
    "r:1 C4:1 E4 F4 | G4:2 E4:2 | C4:2 E4:2 | D4:4",
    "r:1 E4:1 E4 D4 | C4:3 C4:1 | E4:2 G4:2 | G4:1 F4:3",
    "r:1 E4:1 F4 G4 | E4:2 C4:2 | D4:4 | C4:4")
SAINTS_SWING = (
    "r:1 C4:0.5 D4 E4:1 F4 | G4:2 A4:0.5 G4 E4 G4 | r:1 C4:0.5 D4 E4:1 F4 | G4:2 A4:0.5 G4 F4 E4",
    "r:1 C4:0.5 D4 E4:1 F4 | G4:2 E4:2 | C4:1 D4:0.5 C4 E4:1 G4:1 | D4:4",
    "r:1 E4:0.5 F4 E4:1 D4 | C4:3 C4:1 | E4:1 F4:0.5 E4 G4:2 | G4:1 A4:0.5 G4 F4:2",
    "r:1 E4:0.5 E4 F4:1 G4 | E4:2 C4:1 C4:1 | D4:1 E4:0.5 D4 D4:2 | C4:4")
SAINTS_CHORDS = "C C C C | C C C G | C7 F C G7 | C C G7 C"
MINUET_OPENING = "D5:1 G4:0.5 A4 B4 C5 | D5:1 G4:1 G4:1 | E5:1 C5:0.5 D5 E5 F#5 | G5:1 G4:1 G4:1"
MINUET_TURN = "C5:1 D5:0.5 C5 B4 A4 | B4:1 C5:0.5 B4 A4 G4"
SUSANNA_LINE = "E4:1 G4 G4:1.5 A4:0.5 | G4:1 E4 C4:1.5 D4:0.5"
TWINKLE_A = "C4:1 C4 G4 G4 | A4 A4 G4:2 | F4:1 F4 E4 E4 | D4 D4 C4:2"
TWINKLE_B = "G4:1 G4 F4 F4 | E4 E4 D4:2 | G4:1 G4 F4 F4 | E4 E4 D4:2"
TWINKLE_RUN = "C4:0.5 D4 C4 D4 G4 A4 G4 A4 | A4:0.5 B4 A4 B4 G4:2 | " \
              "F4:0.5 G4 F4 G4 E4 F4 E4 F4 | D4:0.5 E4 D4 E4 C4:2"
JACQUES_1 = "C4:1 D4 E4 C4 | C4 D4 E4 C4 | E4 F4 G4:2 | E4:1 F4 G4:2"
JACQUES_2 = "G4:0.5 A4 G4 F4 E4:1 C4:1 | G4:0.5 A4 G4 F4 E4:1 C4:1 | C4:1 G3 C4:2 | C4:1 G3 C4:2"
LANG_SYNE_CLOSE = "C4:1.5 A3:0.5 A3:1 G3:1"
LANG_SYNE_CHORUS_START = "G4:1.5 E4:0.5 E4:1 C4:1"

HARBOUR_SAINTS = Song(
    m_id=7, title="Harbour Saints", artist="The Snowball Band", unlock=UNLOCK_GEM, gems=400,
    tempo=126, meter=4, transpose=0, easy_grid=2, bass="walk", comp=4, pad=48,
    origin="When the Saints Go Marching In (traditional), public domain; the swung answers are our own",
    variants=(Variant(lead=56, octave=12), Variant(lead=65, octave=12, level=1),
              Variant(lead=56, octave=12, level=2, double=61)),
    sections={
        "intro": Section("C G7"),
        "verse": Section(SAINTS_CHORDS, SAINTS_VERSE),
        "swing": Section(SAINTS_CHORDS, SAINTS_SWING),
        "end": Section("C", ("C4:4",), hold=True),
    },
    form=(("intro", 0), ("verse", 0), ("swing", 2), ("end", 2)))

FROSTY_MINUET = Song(
    m_id=8, title="Frosty Minuet", artist="Aurora Strings", unlock=UNLOCK_GEM, gems=600,
    tempo=144, meter=3, transpose=0, easy_grid=3, bass="waltz", comp=0, pad=49,
    origin="Minuet in G (C. Petzold, Notebook for Anna Magdalena Bach, BWV Anh. 114), public domain",
    variants=(Variant(lead=6), Variant(lead=40, level=1),
              Variant(lead=73, level=2, double=71)),
    sections={
        "intro": Section("G D"),
        "minuet": Section("G G C G | Am G D D | G G C G | Am G D7 G", (
            f"{MINUET_OPENING} | {MINUET_TURN} | F#4:1 G4:0.5 A4 B4 G4 | B4:1 A4:2",
            f"{MINUET_OPENING} | {MINUET_TURN} | A4:1 B4:0.5 A4 G4 F#4 | G4:3")),
        "trio": Section("G D Em A | A Em A D", (
            "B5:1 G5:0.5 A5 B5 G5 | A5:1 D5:0.5 E5 F#5 D5 | G5:1 E5:0.5 F#5 G5 D5 | "
            "C#5:1 B4:0.5 C#5 A4:1",
            "A4:0.5 B4 C#5 D5 E5 F#5 | G5:1 F#5:1 E5:1 | F#5:1 A4:1 C#5:1 | D5:3")),
        "end": Section("G", ("G4:3",), hold=True),
    },
    form=(("intro", 0), ("minuet", 0), ("trio", 1), ("minuet", 2), ("end", 2)))

BANJO_BEACH = Song(
    m_id=9, title="Banjo Beach", artist="Pine Hill Players", unlock=UNLOCK_VIDEO, gems=0,
    tempo=132, meter=4, transpose=2, easy_grid=2, bass="walk", comp=25, pad=48,
    origin="Oh! Susanna (S. Foster, 1848), public domain",
    variants=(Variant(lead=105, octave=12), Variant(lead=22, octave=12, level=1),
              Variant(lead=105, octave=12, level=2, double=25)),
    sections={
        "intro": Section("C G7", ("r:4 r:3 C4:0.5 D4:0.5",)),
        "verse": Section("C C C G7 | C C G7 C", (
            f"{SUSANNA_LINE} | E4:1 E4 D4 C4 | D4:3 C4:0.5 D4:0.5",
            f"{SUSANNA_LINE} | E4:1 E4 D4 D4 | C4:3 C4:0.5 D4:0.5")),
        "chorus": Section("F F C G | C C G7 C", (
            "F4:2 A4:2 | A4:1.5 G4:0.5 G4:1 E4:1 | C4:1 D4:3 | r:3 C4:0.5 D4:0.5",
            f"{SUSANNA_LINE} | E4:1 E4 D4 D4 | C4:3 C4:0.5 D4:0.5")),
        "end": Section("C", ("C4:4",), hold=True),
    },
    form=(("intro", 0), ("verse", 0), ("chorus", 1), ("verse", 1), ("chorus", 2), ("end", 2)))

STARLIT_SNOW = Song(
    m_id=10, title="Starlit Snow", artist="Glacier Kids", unlock=UNLOCK_GEM, gems=800,
    tempo=112, meter=4, transpose=0, easy_grid=2, bass="root", comp=8, pad=89,
    origin="Ah! vous dirai-je, maman (French traditional, Twinkle Twinkle Little Star), public "
           "domain; the running variation is our own",
    variants=(Variant(lead=9, octave=12), Variant(lead=8, octave=12, level=1),
              Variant(lead=10, octave=12, level=2, double=11)),
    sections={
        "intro": Section("C G7"),
        "star": Section("C F.C F.C G.C", (TWINKLE_A,)),
        "sky": Section("C.F C.G C.F C.G", (TWINKLE_B,)),
        "run": Section("C F.C F.C G.C", (TWINKLE_RUN,)),
        "end": Section("C", ("C4:4",), hold=True),
    },
    form=(("intro", 0), ("star", 0), ("sky", 0), ("star", 0), ("run", 1), ("sky", 2), ("run", 2),
          ("end", 2)))

BELL_PIER = Song(
    m_id=11, title="Bell Pier", artist="Lumen Quartet", unlock=UNLOCK_VIDEO, gems=0,
    tempo=126, meter=4, transpose=5, easy_grid=2, bass="eighths", comp=4, pad=48,
    origin="Frere Jacques (French traditional), public domain; the bridge is our own",
    variants=(Variant(lead=14, octave=12), Variant(lead=12, octave=12, level=1),
              Variant(lead=80, octave=12, level=2, double=14)),
    sections={
        "intro": Section("C G7"),
        "round": Section("C C C C | C C C C", (JACQUES_1, JACQUES_2)),
        "bridge": Section("F Dm G C | F Dm G C", (
            "A4:1 G4 F4 E4 | F4:2 D4:2 | G4:1 F4 E4 D4 | E4:2 C4:2",
            "A4:1 G4 F4 E4 | F4:2 D4:2 | G4:0.5 A4 G4 F4 E4:1 D4:1 | C4:4")),
        "end": Section("C", ("C4:4",), hold=True),
    },
    form=(("intro", 0), ("round", 0), ("bridge", 1), ("round", 2), ("end", 2)))

LANTERN_NIGHT = Song(
    m_id=12, title="Lantern Night", artist="DJ Frostbite", unlock=UNLOCK_VIDEO, gems=0,
    tempo=104, meter=4, transpose=5, easy_grid=2, bass="root", comp=4, pad=49,
    origin="Auld Lang Syne (Scottish traditional), public domain",
    variants=(Variant(lead=71, octave=12), Variant(lead=73, octave=12, level=1),
              Variant(lead=81, octave=12, level=2, double=71)),
    sections={
        "intro": Section("C G7", ("r:4 r:3 G3:1",)),
        "verse": Section("C G C F | C G Am.G C", (
            "C4:1.5 C4:0.5 C4:1 E4:1 | D4:1.5 C4:0.5 D4:1 E4:0.5 D4:0.5 | "
            "C4:1.5 C4:0.5 E4:1 G4:1 | A4:3 A4:1",
            f"{LANG_SYNE_CHORUS_START} | D4:1.5 C4:0.5 D4:1 E4:1 | {LANG_SYNE_CLOSE} | C4:3 A4:1")),
        "chorus": Section("C G C F | C G Am.G C", (
            f"{LANG_SYNE_CHORUS_START} | D4:1.5 C4:0.5 D4:1 A4:1 | G4:1.5 E4:0.5 E4:1 G4:1 | A4:3 A4:1",
            f"{LANG_SYNE_CHORUS_START} | D4:1.5 C4:0.5 D4:1 E4:1 | {LANG_SYNE_CLOSE} | C4:3 G3:1")),
        "end": Section("C", ("C4:4",), hold=True),
    },
    form=(("intro", 0), ("verse", 0), ("chorus", 1), ("chorus", 2), ("end", 2)))

SONGS = (SUNNY_SHORES, FROST_PARADE, BRASS_BAZAAR, WINTER_WALTZ, MOUNTAIN_CHASE, POLAR_SPRINT,
         HARBOUR_SAINTS, FROSTY_MINUET, BANJO_BEACH, STARLIT_SNOW, BELL_PIER, LANTERN_NIGHT)
