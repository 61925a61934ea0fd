import Quillory

NineSlice {
    z: -1
    y: x + Theme.px(4)
    source: Theme.picture("images/shadow")
    slice: 88
    overhang: 48
}
