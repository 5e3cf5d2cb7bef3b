# The font sizes the options window offers, in the order of its "font_size"
# values (0, 1, 2), each with the pixel size its style sheets set. The
# program's style sheets are generated from this list and the page gallery
# shows every page at each of them, so a size added here is pictured and
# checked at once.
set(VELKOR_FONT_SIZES
    "small|13"
    "medium|15"
    "large|17")
