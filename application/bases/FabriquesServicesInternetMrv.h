#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the web news
// categories, news items and their publics, of the agenda's events and their publics, of the
// canteen menus and of the questionnaires, with the
// descriptions of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesInternetMrv();

}  // namespace calvane
