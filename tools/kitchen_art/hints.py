"""What shows the child where to go: a ring over the fridge, rings round the dirt a held tool
cleans, arrows at the cobwebs, the spray fan, and the next arrow."""
from reuse import bathroom

_extras = bathroom("extras")


def spray_particles():
    return _extras._spray(1)


ART = {
    "hint_ring.svg": (_extras.hint_ring, "tap-here hint over the fridge"),
    "dirt_ring.svg": (_extras.scratch_hint, "dashed ring round dirt the held tool cleans"),
    "spider_hint.svg": (_extras.spider_hint, "arrow pointing up at a cobweb while the brush is held"),
    "spray_particles.svg": (spray_particles, "spray fan of the sprayer, tip on its left edge"),
    "next_arrow.svg": (_extras.next_arrow, "next arrow, green, pointing right"),
}
