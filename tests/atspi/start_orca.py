# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
"""Starts the Orca screen reader with its debug log written line by line to
LOG, so that each utterance can be read as soon as Orca has spoken it; the
options after LOG go to Orca. Orca logs what it speaks even when it finds no
speech synthesizer.

    start_orca.py LOG [ORCA OPTIONS]

Orca's own --debug-file is written only when Orca ends. Needs Debian's orca,
so runs under /usr/bin/python3.
"""

import runpy
import sys

from orca import debug

log = sys.argv[1]
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

sys.argv = ["orca", *sys.argv[2:]]
main = runpy.run_path("/usr/bin/orca", run_name="orca_command")["main"]
# Orca renames its process "orca" and then refuses to start while another
# process of that name runs as the same user: on a shared machine, a test
# beside it or anyone else's Orca. (Orca 49 and later name these in snake
# case.)
for name in ("setProcessName", "set_process_name"):
    main.__globals__[name] = lambda _name: True
for name in ("otherOrcas", "other_orcas"):
    main.__globals__[name] = lambda: []
sys.exit(main())
