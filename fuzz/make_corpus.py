#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target.

make_corpus.py MANIFEST OUT [DATEN]

MANIFEST is the targets.tsv of the fuzz build (name, max_len, binary, image globs). For each target, OUT/<name>/
receives the committed seeds of fuzz/seeds/<name>/, the seeds written below, and, when DATEN (the data folder
of an installation image) is given and exists, its files that match the target's globs and fit into max_len.
"""

import fnmatch
import hashlib
import os
import shutil
import struct
import sys

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGE_SEEDS_PER_TARGET = 200


def save_game_seeds():
    """The committed save files, and cuts of each: in the first count, through the grids, inside the last line."""
    folder = os.path.join(SOURCE, "game/play/save/tests/data/saves")
    seeds = {}
    for name in sorted(n for n in os.listdir(folder) if n.endswith(".sav")):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        seeds[name] = data
        for cut in {2, len(data) - 2, len(data) - 1} | {len(data) * i // 8 for i in range(1, 8)}:
            seeds[f"{name}.{cut}"] = data[:cut]
    return seeds


def bmp(bits, width, height, header=40, top_down=False, masks=None, palette=None):
    """A bitmap with a pattern; header 12 is the OS/2 core header, 40 the info header, 108 and 124 V4/V5."""
    if palette is None and bits <= 8:
        palette = [((i * 53) & 255, (i * 97) & 255, (i * 29) & 255) for i in range(1 << bits)]
    entry = 3 if header == 12 else 4
    table = b"".join(bytes((b, g, r)) + (b"" if entry == 3 else b"\0") for r, g, b in palette or [])
    extra = struct.pack("<3I", *masks) if masks and header == 40 else b""
    stride = (width * bits + 31) // 32 * 4
    rows = bytearray()
    for y in range(height):
        row = bytearray(stride)
        for x in range(width):
            v = (x * 7 + y * 13) & ((1 << min(bits, 24)) - 1) if bits < 32 else 0x80000000 | (x * 0x10305 + y)
            if bits < 8:
                shift = 8 - bits * (x % (8 // bits) + 1)
                row[x * bits // 8] |= (v % len(palette)) << shift
            else:
                row[x * bits // 8:x * bits // 8 + bits // 8] = (v & ((1 << bits) - 1)).to_bytes(bits // 8, "little")
        rows += row
    if header == 12:
        info = struct.pack("<IhhHH", 12, width, -height if top_down else height, 1, bits)
    else:
        compression = 3 if masks else 0
        info = struct.pack("<IiiHHIIiiII", header, width, -height if top_down else height, 1, bits, compression,
                           len(rows), 0, 0, len(palette) if palette else 0, 0)
        if header > 40:
            info += struct.pack("<4I", *(masks or (0, 0, 0)), 0xFF000000 if masks else 0)
            info += bytes(header - len(info))
    offset = 14 + len(info) + len(extra) + len(table)
    return b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset) + info + extra + table + rows


def bmp_seeds():
    return {
        "1bit_odd_width.bmp": bmp(1, 9, 3),
        "4bit.bmp": bmp(4, 5, 4),
        "8bit.bmp": bmp(8, 3, 3),
        "8bit_short_palette.bmp": bmp(8, 4, 2, palette=[(255, 0, 0), (0, 255, 0)]),
        "8bit_core_header.bmp": bmp(8, 3, 2, header=12),
        "16bit_555.bmp": bmp(16, 5, 3),
        "16bit_565_fields.bmp": bmp(16, 3, 3, masks=(0xF800, 0x07E0, 0x001F)),
        "24bit.bmp": bmp(24, 3, 2),
        "24bit_top_down.bmp": bmp(24, 2, 3, top_down=True),
        "32bit.bmp": bmp(32, 2, 2),
        "32bit_v4_fields.bmp": bmp(32, 2, 2, header=108, masks=(0x00FF0000, 0x0000FF00, 0x000000FF)),
        "32bit_v5.bmp": bmp(32, 3, 1, header=124),
    }


def configuration_seeds():
    with open(os.path.join(SOURCE, "game/shell/config/tests/data/Konfigurationen.ini"), "rb") as f:
        default = f.read()
    edited = (
        b"[ steuerung ]\nmaus=40\nScroll   =   8   \n;Maus = 5\n[ Spiel ]\nKF = -2147483649\n"
        b"akt_Miss = OKPLJK\nSpielername$ = J\xfcrgen  \nsavename$ =\n[Grafik]\nAuf = 9\n"
        b"[ Grafik ]\r\nFarbtiefe = 24x\r\n[ Allgemein ]\rHerz = 2\r\0TECH_STUFE = 1"
    )
    return {"default.ini": default, "edited.ini": edited, "empty.ini": b""}


def line_reader_seeds():
    return {
        "crlf.txt": b"eins\r\nzwei\r\n\r\ndrei",
        "mixed.txt": b"a\nb\rc\r\rd\0e\n\n\r",
        "blanks.txt": b"  trailing  \r\n\t\r\n",
        "lone_cr.txt": b"\r",
    }


def answers_seeds():
    return {
        "all.txt": b"ok\nyes\nno\ncancel\npath /tmp/Karte.karte\n",
        "crlf_blanks.txt": b"yes  \r\n\r\n  no\r\ncancel\t\r\nOK\n",
        "unknown.txt": b"vielleicht\npath\n\0yes\n",
    }


TABLE_FILES = ("Einheiten.info", "Gebaeude.info", "Forschung.info", "Waffen.info", "Wirkung.info")


def tables_input(files):
    """The input of fuzz_tables: the first four files each led by its length (two bytes, low first), then the
    fifth."""
    return b"".join(struct.pack("<H", len(f)) + f for f in files[:4]) + files[4]


def tables_seeds():
    # The tables the image's TXT folder ships, copied there from data/DATEN/TXT.
    shipped = []
    for name in TABLE_FILES:
        with open(os.path.join(SOURCE, "data/DATEN/TXT", name), "rb") as f:
            shipped.append(f.read())
    lf = [f.replace(b"\r\n", b"\n") for f in shipped]
    cut = [f[:len(f) // 2] for f in shipped]
    empty = [b""] * 5
    return {
        "shipped": tables_input(shipped),
        "lf_only": tables_input(lf),
        "cut_in_half": tables_input(cut),
        "units_alone": tables_input([shipped[0]] + empty[1:]),
        "effects_alone": tables_input(empty[:4] + [shipped[4]]),
        # Each file in the place of another: rows meet the columns of a different table.
        "shifted": tables_input(shipped[1:] + shipped[:1]),
        "odd_rows": tables_input([
            b">>> Kopf\r\n2101      Doppelt             9         -5        99999999999         x\r\n"
            b"2101      Zweite              1\r\n3002      Zu gross\r\n-1        Negativ\r\n"
            b"\r\n2102 Danach\r\n",
            b"1052      Turm                          750       250       80        -1     \r\n",
            b"0         Null                          1                   -99999999\r\n",
            b"7\r\n11        Hammer              4\r\n",
            b"a\r\nb\r\nTrups       -0800     00800\r\nSpeeder\r\r\n",
        ]),
        "empty": tables_input(empty),
    }


def karte(task=(b"",), background=(b"",), x=b"40", y=b"40", ground=None, objects=(), script=(b"",),
          end=b"\r\n"):
    """A map file laid out as the writer lays it out, or damaged through the arguments."""
    if ground is None:
        ground = b"2" * (int(x) * int(y))
    lines = [b"{INFOS}", b"<Aufgabe>", *task, b"</Aufgabe>", b"<Hintergrundinfo>", *background,
             b"</Hintergrundinfo>", b"{KARTE}", b"X : " + x, b"Y : " + y, ground, b"{Objekte}", *objects,
             b"{Aufgaben}", b"<Befehle>", *script, b"</Befehle>"]
    return end.join(lines) + end


def map_file_seeds():
    starts = (b"  900    3    3    1    0", b"  900   36   36    2    0")
    spice = bytearray(b"2" * 1600)
    spice[0] = ord("5")                 # on the border
    spice[5 * 40 + 5] = ord("5")        # inner, among sand
    spice[10 * 40 + 10] = ord("5")      # inner, next to Erde
    spice[11 * 40 + 11] = ord("1")
    spice[20 * 40 + 20:20 * 40 + 22] = b"34"  # three kinds in one square
    spice[21 * 40 + 20] = ord("0")
    script = (b"[player]1", b" [ki]0", b" [win]", b"  [delete]2", b" [/win]", b"[/player]")
    return {
        "minimal.karte": karte(objects=starts),
        "checks.karte": karte(ground=bytes(spice), objects=starts[:1] + (b" 2101    5    5    3    2",)),
        "mission.karte": karte(task=(b"Vernichte den Gegner.", b"Zweite Zeile"),
                               background=(b"Hintergrund mit \xfc", b" {Objekte}", b" </Hintergrundinfo>"),
                               x=b"41", y=b"40", ground=b"12345" * 328, objects=starts + (b" " * 25, b""),
                               script=script),
        "lf_only.karte": karte(objects=starts, script=script, end=b"\n"),
        "odd_objects.karte": karte(objects=(b"  900", b"  900   39   58    1    0   99",
                                            b"90000    1    1    1", b"\t2001 -1   1e5      4  99999")),
        "sizes_out_of_range.karte": karte(x=b"30", y=b"999", ground=b"3" * 1200),
        "no_blocks_closed.karte":
            b"{INFOS}\r\n<Aufgabe>\r\nText\r\n</Hintergrundinfo>\r\n{KARTE}\r\nX : 160\r\n",
        "empty_blocks.karte": karte(task=(), background=(), script=()),
        "short_ground.karte": karte(ground=b"2" * 1599 + b"\0" + b"2" * 10),
        "trailing_lines.karte": karte(objects=starts) + b"[player]2\r\n",
    }


def object_line(item, x, y, player, delay=0):
    return b"".join(str(v).rjust(5).encode() for v in (item, x, y, player, delay))


BUILDINGS = (1000, 1052, 1054, 1056, 1100, 1200, 1210, 1220, 1230, 1240, 1250, 1260, 1300, 1400, 1410, 1420)
UNITS = (2001, 2002, 2101, 2102, 2103, 2107, 2201, 2203, 2206, 2302, 2304, 2305, 2402, 2403, 2404, 2501, 2505,
         2506, 2604, 2605, 2606)


def map_loader_seeds():
    """The map file seeds, and maps that reach every part of the loader; each as a skirmish map and, one byte
    longer, as a mission (the target takes the kind from the length)."""
    starts = tuple(object_line(900, 5 + 9 * p, 5 + 9 * p, p) for p in range(1, 7))
    walls = tuple(object_line(1000, x, y, 1) for x, y in ((30, 30), (31, 30), (32, 30), (31, 29), (31, 31)))
    buildings = tuple(object_line(b, 3 + 4 * (i % 12), 40 + 4 * (i // 12), 1 + i % 6, i % 3)
                      for i, b in enumerate(BUILDINGS))
    units = tuple(object_line(u, 2 + 2 * i, 55, 1 + i % 6, i % 4) for i, u in enumerate(UNITS))
    script = (b"[player]1", b" [kapital]12000", b" [tech]", b"[player]2", b" [ki]15", b" [kapital]8000",
              b"<Bedingung>", b"", b"   ", b" [win]", b"  [kill]100070", b" [/win]", b"[/player]")
    ground = bytes(b"12345"[(x * 7 + y * 3) // 11 % 5] for x in range(60) for y in range(60))
    # Buildings at the far edges of the largest map, where a footprint reaches over the border.
    edges = (object_line(900, 0, 0, 1), object_line(900, 159, 159, 2), object_line(1240, 158, 158, 1),
             object_line(1300, 159, 0, 2), object_line(1000, 0, 159, 1), object_line(2402, 159, 159, 2))
    maps = dict(map_file_seeds())
    maps.update({
        "every_object.karte": karte(task=(b"Alle Objekte",), x=b"60", y=b"60", ground=ground,
                                    objects=starts + walls + buildings + units, script=script),
        "edges.karte": karte(x=b"160", y=b"160", ground=b"3" * 25600, objects=edges),
        "one_known_vertex.karte": karte(ground=b"0" * 800 + b"4" + b"0" * 799, objects=starts[:2]),
    })
    seeds = {}
    for name, data in maps.items():
        seeds[name] = data
        seeds[name + "+1"] = data + b" "
    return seeds


def input_script_seeds():
    return {
        "all_forms.txt": b"0 key 28 down\r\n12 key 1 up\ng3 mouse -5 7\n4 button right down\n"
                         b"4 button left up\n\t5  wheel   -2 \n2147483647 key 255 up\n"
                         b"g2147483647 wheel 1000\n",
        "bounds.txt": b"1 mouse 100000 -100000\n1 mouse 100001 0\n1 wheel -1001\n1 key 256 down\n"
                      b"g0 key 1 down\n-1 key 1 down\n+1 key 1 down\n99999999999 key 1 down\n",
        "bad.txt": b"key 28 down\n1 key 28\n1 key 0x1C down\n1 KEY 28 down\n1 key 28 down now\n\0"
                   b"1 button middle down\n1 wheel 1 2\n" + b"1 key 2 down" + b" " * 200 + b"\n",
        "same_flip.txt": b"5 key 2 down\n1 key 3 down\n1 key 3 up\n3 key 2 up\ng1 key 4 down\n3 key 4 down\n",
    }


def mission_script_seeds():
    # Four world bytes (local player, who owns objects, money and harvest / 100), then the script.
    world = bytes((1, 0b0000100, 150, 200))
    last_one = (b"[player]1\r\n [option]\r\n  [ki]0\r\n  [kapital]10000\r\n [/option]\r\n [win]\r\n"
                b"  [and]\r\n   [delete]2\r\n   [delete]3\r\n  [/and]\r\n [/win]\r\n [lose]\r\n"
                b"  [or]\r\n   [delete]1\r\n   [kill]100030\r\n  [/or]\r\n [/lose]\r\n[/player]\r\n"
                b"[player]2\r\n [win]\r\n  [delete]1\r\n [lose]\r\n  [delete]2\r\n[/player]\r\n")
    return {
        "last_one.txt": world + last_one,
        "goals.txt": world + b"<Befehle>\n[player]1\n [WIN]\n  [and]\n   [take]100020\n   [money]15000\n"
                             b"   [collecte]20000\n   [protect]\n  [/and]\n [lose]\n  [kill]100040\n"
                             b"[/player]\n</Befehle>\n",
        "damaged.txt": bytes((9, 255, 0, 0)) + b"[player]9[/player]\n[player]-1\n [win][lose][and][or]\n"
                       b"  [delete]99999999999\n  [delete]\n  [kill]-\n  [money]-2147483649\n\t[or]\n"
                       b"[player]1\n [win]\n  [and]\n   [and]\n    [or]\n",
        "long.txt": world + b"[player]1\n" + b" [win]\n" * 250,
    }


def editor_types_seeds():
    shipped = []
    for name in ("Einheiten.info", "Gebaeude.info"):
        with open(os.path.join(SOURCE, "data/DATEN/TXT", name), "rb") as f:
            shipped.append(f.read())
    many = b"".join(b"%-10d%-20s#\r\n" % (2000 + i, b"Name %d" % i) for i in range(120))
    return {
        "shipped": struct.pack("<H", len(shipped[0])) + shipped[0] + shipped[1],
        "units_alone": struct.pack("<H", len(shipped[0])) + shipped[0],
        "buildings_alone": b"\0\0" + shipped[1],
        "too_many": struct.pack("<H", len(many)) + many + many,
        "odd_rows": b"\x30\0>>> Kopf\r\n99999 Lang  Wachturm\r\n-1  x\r\n\r\n2001 Nach" + b"1\r\n3001      Zu gross\r\n",
    }


def window_script_seeds():
    return {
        "all_forms.txt": b"click 203\nmenu 12\ntext 611 Hallo\\nWelt\nselect 202 -1\ncheck 5 1\nslider 401 -7\n"
                         b"mouse 400 -30 left\nmouse 1 2 right\nmouse 3 4 none\nclose\nwait 3\ndump\r\n",
        "bounds.txt": b"mouse 100000 -100000 none\nmouse 100001 0 left\nwait 100000\nwait 100001\nselect 1 -2\n"
                      b"click 2147483647\nclick -2147483648\nclick 2147483648\ncheck 1 2\n",
        "bad.txt": b"click\nclick x\nmenu 1 2\nCLICK 1\nmouse 1 2 middle\n\0text 1 \xc3\xbc\xff\n"
                   b"click 1" + b" " * 4000 + b"\n",
    }


# The network's messages: fixed frames of 30000 bytes, strings ended by a zero byte, numbers i32 little-endian.
FRAME = 30000


def net_string(text):
    return text.encode("cp1252") + b"\0"


def net_longs(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def net_frame(body):
    return body + bytes(max(0, FRAME - len(body)))


def net_long_message(body):
    data = net_string("TEILE") + struct.pack("<I", len(body)) + body
    return data + bytes(-len(data) % FRAME)


def net_file(data):
    return b"XQVTSFLE" + struct.pack("<I", len(data)) + data


def net_unit(lead, owner, number, path="AB"):
    fields = (number, 2101, 32, 32, 1, owner, 50, 50, 112, 144, 0, 90, 0, 10, 0, 40, -1, 3, 4, 1, 3, 20, 0, 50,
              0, 10, 0, 0, 2, 3, 4)
    return net_longs(lead, *fields) + net_string(path) + net_longs(0, -1, 0)


def net_building(lead, owner, number):
    head = (number, 1100, 64, 64, owner, 300, 400, 5, 6, 320, 352, 0)
    return net_longs(lead, *head) + net_string("2101      ") + net_longs(0, 0, 2, 10, 11, 0, 0, 0)


def net_shot(lead, owner):
    return net_longs(lead, 100011, 3001, owner, 640, 650, 45, 12, 10, 0, 30)


def net_state(from_host, owner, units=3, chat=None):
    body = net_string("DATEN")
    body += net_string("CHAT") + net_string(chat) if chat else net_string("NOCHAT")
    if not from_host:
        body += net_longs(owner)
    body += net_longs(40)
    body += net_longs(2) + net_building(owner, owner, 200001) + net_building(4, 4, 200004)
    body += net_longs(units) + b"".join(net_unit(owner if k % 2 else 4, owner if k % 2 else 4, 100000 + k)
                                        for k in range(units))
    body += net_longs(1) + net_shot(owner, owner)
    if from_host:
        body += net_longs(1, 10, 20, 90, 0) + net_longs(43200, 500, 4)
    return body


def net_lobby_messages():
    trailer = net_longs(2, 100, 200)
    return {
        "client list": net_string("PLAYER") + net_longs(2) + net_string("Anna"),
        "host list": net_string("PLAYER") + net_longs(3) + net_string("Wirt") + net_string("Anna") +
        net_string("Bert") + trailer,
        "start": net_string("START") + trailer,
        "start from a save": net_string("START_LADEN") + net_string("stand") + trailer,
        "save": net_string("SAVE") + net_string("stand"),
        "pause": net_string("PAUSE"),
        "leer": net_string("LEER"),
    }


def net_stream_seeds():
    """The first byte: the side (bit 0) and the size of the pieces fed (the rest); byte by byte only for one."""
    messages = net_lobby_messages()
    seeds = {}
    for side in (0, 1):
        lead = bytes([side + 2 * 7])
        seeds[f"{side} start byte by byte"] = bytes([side]) + net_frame(messages["start"])
        seeds[f"{side} state"] = lead + net_frame(net_state(True, 1))
        seeds[f"{side} long"] = lead + net_long_message(net_state(True, 1, units=300, chat="Spieler 1: x"))
        seeds[f"{side} file"] = lead + net_file(b"a save" * 50) + net_frame(messages["pause"])
        seeds[f"{side} empty file"] = lead + net_file(b"")
        seeds[f"{side} cut"] = lead + net_frame(messages["save"])[:12345]
    return seeds


def state_message_seeds():
    return {
        "to a client": b"\1" + net_state(True, 1),
        "to a client with chat": b"\1" + net_state(True, 3, chat="Spieler 1: hallo"),
        "to the host": b"\0" + net_state(False, 3),
        "to the host, many": b"\0" + net_state(False, 3, units=200, chat="Spieler 3: hallo"),
        "to the host, cut": b"\0" + net_state(False, 3)[:300],
    }


def lobby_messages_seeds():
    return net_lobby_messages()


GENERATED = {
    "save_game": save_game_seeds,
    "bmp": bmp_seeds,
    "configuration": configuration_seeds,
    "line_reader": line_reader_seeds,
    "answers": answers_seeds,
    "tables": tables_seeds,
    "map_file": map_file_seeds,
    "map_loader": map_loader_seeds,
    "input_script": input_script_seeds,
    "mission_script": mission_script_seeds,
    "window_script": window_script_seeds,
    "editor_types": editor_types_seeds,
    "net_stream": net_stream_seeds,
    "state_message": state_message_seeds,
    "lobby_messages": lobby_messages_seeds,
}


def image_files(daten, globs, max_len):
    found = []
    for folder, _, names in os.walk(daten):
        for name in names:
            path = os.path.join(folder, name)
            if any(fnmatch.fnmatch(name.lower(), g.lower()) for g in globs) and os.path.getsize(path) <= max_len:
                found.append(path)
    found.sort(key=lambda p: (os.path.getsize(p), p))
    return found[:IMAGE_SEEDS_PER_TARGET]


def write(folder, data):
    # Named by content, so seeds from different sources never overwrite each other.
    with open(os.path.join(folder, hashlib.sha1(data).hexdigest()), "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    manifest, out = sys.argv[1], sys.argv[2]
    daten = sys.argv[3] if len(sys.argv) == 4 and os.path.isdir(sys.argv[3]) else None
    with open(manifest) as f:
        targets = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    for name, max_len, _, globs in targets:
        folder = os.path.join(out, name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        committed = os.path.join(SOURCE, "fuzz", "seeds", name)
        if os.path.isdir(committed):
            for seed in sorted(os.listdir(committed)):
                with open(os.path.join(committed, seed), "rb") as f:
                    write(folder, f.read())
        for data in GENERATED.get(name, dict)().values():
            write(folder, data)
        if daten and globs:
            for path in image_files(daten, globs.split(), int(max_len)):
                with open(path, "rb") as f:
                    write(folder, f.read())
        print(f"{name}: {len(os.listdir(folder))} seeds")


if __name__ == "__main__":
    main()
