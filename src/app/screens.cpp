#include "app/screens.h"

#include "core/appdata.h"
#include "loads/SVOrient.h"
#include "profile/AllAdvPrf.h"
#include "shell/SVMDIForm.h"
#include "shell/SVUnits.h"

namespace sorvantis {

void RegisterScreens(SVMDIForm& window) {
    window.RegisterScreen(Screen::Units,
                          [](const ScreenContext& context) { return new SVUnits(context); });
    window.RegisterScreen(Screen::Orientation,
                          [](const ScreenContext& context) { return new SVOrient(context); });
    window.RegisterScreen(Screen::Profile,
                          [](const ScreenContext& context) { return new AllAdvPrf(context); });
}

} // namespace sorvantis
