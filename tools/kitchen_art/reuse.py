"""The bathroom's art, reused by import: the bathroom's own modules (loaded under their own names,
so they do not clash with this folder's), with the scene-writing kit's svgkit they draw with."""
import importlib.util
import os
import sys

BATHROOM_ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bathroom_art")
SCENE_KIT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenekit")
for folder in (SCENE_KIT, BATHROOM_ART):  # svgkit, and what the bathroom's modules import
    if folder not in sys.path:
        sys.path.append(folder)


def bathroom(name):
    """The bathroom's art module `name` (tools, dirt, items, extras)."""
    key = "bathroom_" + name
    if key not in sys.modules:
        loader_info = importlib.util.spec_from_file_location(key, os.path.join(BATHROOM_ART, name + ".py"))
        module = importlib.util.module_from_spec(loader_info)
        loader_info.loader.exec_module(module)
        sys.modules[key] = module
    return sys.modules[key]
