/*
 * Ties each work-flow screen code to a factory that builds the matching screen from a
 * ScreenContext, so the main window can create a screen by its code when the flow reaches it.
 * Every factory but the results one builds its screen directly.
 */
#include "app/screens.h"

#include "core/appdata.h"
#include "loads/SVOrient.h"
#include "profile/AllAdvPrf.h"
#include "quote/AllReport.h"
#include "quote/SVAcc.h"
#include "reports/DataReport.h"
#include "reports/PrintLoads.h"
#include "reports/PrintMotion.h"
#include "results/PneumResults.h"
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
    window.RegisterScreen(Screen::Accessories,
                          [](const ScreenContext& context) { return new SVAcc(context); });
    window.RegisterScreen(Screen::SizingReport,
                          [](const ScreenContext& context) { return new AllReport(context); });
    window.RegisterScreen(Screen::DataReport,
                          [](const ScreenContext& context) { return new DataReport(context); });
    window.RegisterScreen(Screen::MotionData,
                          [](const ScreenContext& context) { return new PrintMotion(context); });
    window.RegisterScreen(Screen::LoadTable,
                          [](const ScreenContext& context) { return new PrintLoads(context); });
    // An application file saved at the results stage or later opens on the results, sized
    // again, its last choice selected.
    for (int code : {Screen::Results, Screen::ResultsFromFile})
        window.RegisterScreen(code, [](const ScreenContext& context) -> FlowScreen* {
            // Open can return no screen when the application is refused, as the screens benchmark
            // checks. Both results codes share this factory.
            return PneumResults::Open(context);
        });
}

} // namespace sorvantis
