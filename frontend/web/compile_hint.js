//# allFunctionsCalledOnLoad
// The line above asks Chromium to compile every function of this script while it downloads, off
// the page's main thread: the page calls nearly all of them as it starts. It must come first.
