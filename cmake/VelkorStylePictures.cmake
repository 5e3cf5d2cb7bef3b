# The pictures the program's style sheets name (check boxes, radio buttons,
# arrows, tree branches), rendered from app/resources/svg. The program and
# the page gallery, which applies the same sheets, both take them from here.
set(VELKOR_STYLE_PICTURES
    "checkbox_checked|checkbox_checked.png|16|16"
    "checkbox_unchecked|checkbox_unchecked.png|16|16"
    "radio_checked|radio_checked.png|16|16"
    "radio_unchecked|radio_unchecked.png|16|16"
    "down_arrow|down_arrow.png|16|16"
    "up_arrow|up_arrow.png|16|16"
    "branch_open|branch_open.png|16|16"
    "branch_closed|branch_closed.png|16|16")
