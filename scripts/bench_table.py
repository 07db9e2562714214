"""The README's performance table from the benchmark results scripts/bench
leaves in a folder (Google Benchmark's JSON output, one file per program).

Each row is a figure and its reference: another benchmark of the same run,
or a fixed budget. A figure is the median of its repetitions, with their
range; a ratio's range pairs the repetitions of the figure and of its
reference by their number.
"""

import json
import statistics
import sys
from pathlib import Path


class Figure:
    """One benchmark's value per repetition: its real time in milliseconds,
    or one of its counters."""

    def __init__(self, program, name, counter=None, scale=1.0):
        self.program = program
        self.name = name
        self.counter = counter
        self.scale = scale

    def values(self, results):
        runs = [
            run
            for run in results.get(self.program, [])
            if run.get("run_name") == self.name and run.get("run_type") == "iteration"
        ]
        runs.sort(key=lambda run: run.get("repetition_index", 0))
        if self.counter:
            return [run[self.counter] * self.scale for run in runs]
        return [milliseconds(run) * self.scale for run in runs]


class Budget:
    """A fixed reference: the same value for every repetition."""

    def __init__(self, value, text):
        self.value = value
        self.text = text

    def values(self, results, count):
        return [self.value] * count


def milliseconds(run):
    unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
    return run["real_time"] * unit


# Each row: what is measured, the figure, its reference, the unit shown,
# and the goal as a ratio to the reference (at most) or, with `most`, as a
# value of the figure (at most).
ROWS = [
    {
        "what": "feed mapping, 10,000 entries (the catalog's path, wrapping included)",
        "figure": Figure("wardlux_json_bench", "BM_MapFeed/10000"),
        "reference": Figure("wardlux_json_bench", "BM_MapFeedReference/10000"),
        "reference_text": "a plain simdjson On-Demand loop reading Name and IconUrl into strings",
        "unit": "ms",
        "ratio_goal": 1.2,
    },
]

ROWS.append(
    {
        "what": "page 0 of a category (the feed and 10 icons), the server holding each request "
        "50 ms, frames at 60 Hz",
        "figure": Figure(
            "wardlux_catalog_bench", "BM_StartToFirstPage/pause_ms:16/iterations:5/manual_time"
        ),
        "reference": Figure(
            "wardlux_catalog_bench", "BM_ElevenSequentialRoundTrips/iterations:5/manual_time"
        ),
        "reference_text": "the 11 requests one after the other, polled without pause",
        "unit": "ms",
        "ratio_goal": 0.5,
    }
)

for front_end, most in (("headless", 100), ("window", 200)):
    ROWS.append(
        {
            "what": f"start to the main scene beyond the launch screen's 1 s hold, {front_end}",
            "figure": Figure(
                "wardlux_startup_bench", f"BM_StartToMainScene/{front_end}/iterations:5/manual_time"
            ),
            "reference_text": "—",
            "unit": "ms",
            "most": most,
        }
    )

# The main scene's frame while a long list scrolls, at full size and at
# the scale of a window showing the phone at 45 %: one frame's budget.
for scale, how in ((100, "1080 × 2400"), (45, "at the window's scale 0.45")):
    ROWS.append(
        {
            "what": "one frame of the main scene while scrolling a category of 1,000 rows, "
            f"{how} (steps, layout, drawing)",
            "figure": Figure(
                "wardlux_scenes_bench", f"BM_FrameWhileScrollingThousandRows/{scale}/iterations:300"
            ),
            "reference_text": "—",
            "unit": "ms",
            "most": 5,
        }
    )

# The shirt editor's frame with the painted 3D avatar turning, beside the
# same frame painted whole (as after a change of screen).
for scale, how, most in ((100, "1080 × 2400", 8), (45, "at the window's scale 0.45", 3)):
    name = f"BM_EditorFrameWith3DAvatar/{scale}/iterations:300"
    whole = f"BM_EditorFrameWith3DAvatarPaintedWhole/{scale}/iterations:300"
    ROWS.append(
        {
            "what": f"one frame of the shirt editor with the painted 3D avatar turning, {how}",
            "figure": Figure("wardlux_editor_frame_bench", name),
            "parts": [("the same frame painted whole", Figure("wardlux_editor_frame_bench", whole))],
            "unit": "ms",
            "most": most,
        }
    )

# The PNG of a bake: the three editor bakes and the grainy worst case.
BAKES = [
    ("editor_colour", "the editor's template baked in one colour"),
    ("editor_patterns", "the editor's template baked with stripes, checks and dots"),
    ("editor_camo_denim", "the editor's template baked with camouflage and denim"),
    ("grainy", "a denim template on a grainy opaque ground"),
]
for bake, text in BAKES:
    ROWS.append(
        {
            "what": f"PNG size: {text}",
            "figure": Figure("wardlux_media_bench", f"BM_EncodeBakePng/{bake}/ours", "file_bytes"),
            "reference": Figure(
                "wardlux_media_bench", f"BM_EncodeBakePng/{bake}/libpng_level6", "file_bytes"
            ),
            "reference_text": "libpng at level 6, its own filter choice",
            "unit": "bytes",
            "ratio_goal": 1.05,
        }
    )
for bake, text in BAKES:
    for kept, how in (("kept", "a later save"), ("first", "the first save")):
        name = f"BM_SaveBakePng/{bake}/{kept}"
        ROWS.append(
            {
                "what": f"PNG encode and atomic write, {how}: {text}",
                "figure": Figure("wardlux_media_bench", name),
                "parts": [
                    ("encoding", Figure("wardlux_media_bench", name, "encode_ms")),
                    ("writing", Figure("wardlux_media_bench", name, "write_ms")),
                ],
                "unit": "ms",
                "most": 8,
            }
        )

# The command-line baker as a whole process, beside ImageMagick's convert
# writing the same PNG (skipped, and shown as "—", without convert).
ROWS.append(
    {
        "what": "`wardlux-bake` of a design (two fabrics, template and mask read from PNG files) "
        "as a whole process, spawn to exit",
        "figure": Figure("wardlux_editor_bench", "BM_WardluxBakeProcess/real_time"),
        "reference": Figure("wardlux_editor_bench", "BM_ImageMagickConvertProcess/real_time"),
        "reference_text": "ImageMagick 6's `convert` reading the baked PNG and writing it again",
        "unit": "ms",
        "ratio_goal": 0.15,
    }
)


def load(folder):
    results = {}
    for path in Path(folder).glob("*.json"):
        with open(path) as file:
            results[path.stem] = json.load(file).get("benchmarks", [])
    return results


def shown(values, unit):
    if not values:
        return "—"
    digits = 2 if unit == "ms" else 0
    median = statistics.median(values)
    low, high = min(values), max(values)
    if unit == "bytes":
        return f"{median:,.0f} B ({low:,.0f}–{high:,.0f})"
    return f"{median:.{digits}f} {unit} ({low:.{digits}f}–{high:.{digits}f})"


def main(folder):
    results = load(folder)
    lines = [
        "| what | figure | reference in the same run | ratio | goal | met |",
        "|---|---|---|---|---|---|",
    ]
    for row in ROWS:
        figure = row["figure"].values(results)
        reference_spec = row.get("reference")
        if isinstance(reference_spec, Budget):
            reference = reference_spec.values(results, len(figure))
            reference_text = reference_spec.text
        elif reference_spec:
            reference = reference_spec.values(results)
            reference_text = f"{row['reference_text']}: {shown(reference, row['unit'])}"
        elif "parts" in row:
            reference = []
            reference_text = "; ".join(
                f"{label} {shown(part.values(results), row['unit'])}" for label, part in row["parts"]
            )
        else:
            reference = []
            reference_text = row.get("reference_text", "—")
        ratios = [f / r for f, r in zip(figure, reference) if r]
        ratio_text = "—"
        if ratios:
            ratio_text = (
                f"{statistics.median(ratios):.2f} × ({min(ratios):.2f}–{max(ratios):.2f})"
            )
        if "ratio_goal" in row:
            goal = f"≤ {row['ratio_goal']:g} ×"
            met = bool(ratios) and statistics.median(ratios) <= row["ratio_goal"]
        else:
            goal = f"≤ {row['most']:g} {row['unit']}"
            met = bool(figure) and statistics.median(figure) <= row["most"]
        lines.append(
            f"| {row['what']} | {shown(figure, row['unit'])} | {reference_text} | "
            f"{ratio_text} | {goal} | {'yes' if met else 'no'} |"
        )
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/bench")
