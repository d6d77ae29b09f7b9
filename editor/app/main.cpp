// The mission editor.
#include "editor/app/editor_program.h"

// Hands one Program object first to StartEditor, then to RunEditor.
int main() {
    editor::Program program;
    editor::StartEditor(program);
    editor::RunEditor(program);
}
