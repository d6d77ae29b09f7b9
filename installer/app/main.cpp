// The installer.
#include "installer/app/wizard.h"

int main() {
    installer::Wizard wizard = installer::StartWizard();
    // Does not return: the process ends inside the page loop.
    installer::RunWizard(wizard);
}
