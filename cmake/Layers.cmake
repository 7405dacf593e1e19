# The layers of the source tree and which folders each may include from: the
# one table of directions. A folder's own headers are always allowed. "Qt"
# stands for Qt's headers (#include <Q...>), which only the window may use.
# cmake/CheckLayers.cmake holds every source of these folders to it.
set(rinkedit_layers
    # folder  may include
    "base     base"
    "data     base data rom"
    "rom      base data rom"
    "values   base data rom values"
    "edit     base data rom edit"
    "patch    base patch"
    "save     base data rom patch save"
    "rules    base data rom rules"
    "sample   base data rom sample"
    "cli      base data rom values patch save rules sample cli"
    "ui       base data rom values edit patch save rules ui Qt"
    "web      base data rom values edit patch save rules web")
