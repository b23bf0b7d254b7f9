#pragma once

// Makes the program's screen font one face that holds both Chinese and Latin glyphs, so that
// mixed text in one box sits on one baseline. Call once, after the application object exists.
void useProgramFont();
