/*
 * Gives the screens their mouse cursors by loading them by name and installing them under numbers.
 * ChargerCurseur turns a resource name into a standard Qt shape and keeps the QCursor in FCharges;
 * InstallerCurseur copies such a cursor into FInstalles, where Curseur looks it up for the
 * widgets. DeLApplication makes the shared table on first use and has it filled before handing it
 * out.
 */
#include "ui/outils/CurseursEcranQt.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace calvane {

namespace {

// By resource name: the shape that shows the same gesture.
constexpr std::array<std::pair<std::string_view, Qt::CursorShape>, 37> KFormes = {{
    {"CurseurDoubleClic", Qt::PointingHandCursor},
    {"CurseurClicDroit", Qt::WhatsThisCursor},
    {"CurseurFlecheAvecPoigneeVersLeBas", Qt::SizeVerCursor},
    {"CurseurFlecheAvecPoigneeVersLeHaut", Qt::SizeVerCursor},
    {"CurseurFlecheAvecPoigneeDoubleVerticale", Qt::SplitVCursor},
    {"CurseurFlecheAvecPoigneeVersLaDroite", Qt::SizeHorCursor},
    {"CurseurFlecheAvecPoigneeVersLaGauche", Qt::SizeHorCursor},
    {"CurseurFlecheAvecPoigneeDoubleHorizontale", Qt::SplitHCursor},
    {"CurDeplacerFichier", Qt::DragMoveCursor},
    {"CurRangerFichier", Qt::DragCopyCursor},
    {"CurDetruireFichier", Qt::ForbiddenCursor},
    {"CurseurAbsence", Qt::PointingHandCursor},
    {"CurseurRetard", Qt::PointingHandCursor},
    {"CurseurEclusion", Qt::PointingHandCursor},
    {"CurseurSensInterdit", Qt::ForbiddenCursor},
    {"CurseurPinceau", Qt::CrossCursor},
    {"CurseurPinceauBleu", Qt::CrossCursor},
    {"CurseurPinceauMagenta", Qt::CrossCursor},
    {"CurseurPinceauViolet", Qt::CrossCursor},
    {"CurseurPinceauBleuClair", Qt::CrossCursor},
    {"CurseurPinceauOrange", Qt::CrossCursor},
    {"CurseurPinceauRouge", Qt::CrossCursor},
    {"CurseurPinceauVert", Qt::CrossCursor},
    {"CurseurCliclong", Qt::PointingHandCursor},
    {"CurseurMainOuverte", Qt::OpenHandCursor},
    {"CurseurCreationCours", Qt::CrossCursor},
    {"CurseurInfirmerie", Qt::PointingHandCursor},
    {"CurseurClic", Qt::PointingHandCursor},
    {"CurseurPinceauGris", Qt::CrossCursor},
    {"CurseurAssistantActive", Qt::WhatsThisCursor},
    {"CurseurPeriodeCloturee", Qt::ForbiddenCursor},
    {"CurseurPinceauBlanc", Qt::CrossCursor},
    {"CurseurCtrl+Clic", Qt::PointingHandCursor},
    {"CurseurInclureDans", Qt::DragCopyCursor},
    {"CurseurDeplacerIci", Qt::DragMoveCursor},
    {"CurseurCalcul2", Qt::BusyCursor},
    {"CurseurDevoirCloture", Qt::ForbiddenCursor},
}};

}  // namespace

TCurseursEcranQt::TCurseursEcranQt(QObject* AParent) : QObject(AParent) {}

void* TCurseursEcranQt::ChargerCurseur(std::string_view ANomRessource) {
  // A name asked for again gets the same pointer as the first time. The map's std::less<> lets the
  // view be searched without building a string.
  if (const auto it = FCharges.find(ANomRessource); it != FCharges.end()) {
    return &it->second;
  }
  for (const auto& [nom, forme] : KFormes) {
    if (nom == ANomRessource) {
      // The table owns the cursor and the caller must not delete it. Map nodes do not move on
      // later insertions and no entry of FCharges is erased, so the pointer holds as long as the
      // table does.
      return &FCharges.emplace(std::string(nom), QCursor(forme)).first->second;
    }
  }
  // An unknown name is not remembered, and names must match exactly, case included.
  return nullptr;
}

void TCurseursEcranQt::InstallerCurseur(int32_t ANumero, void* ACurseur) {
  if (ACurseur == nullptr) {
    FInstalles.erase(ANumero);
  } else {
    // ACurseur must point to a QCursor, as ChargerCurseur returns, because the void pointer
    // carries no type to check. The number keeps its own copy and replaces any cursor it had.
    FInstalles.insert_or_assign(ANumero, *static_cast<const QCursor*>(ACurseur));
  }
}

QCursor TCurseursEcranQt::Curseur(int32_t ANumero) const {
  const auto it = FInstalles.find(ANumero);
  return it != FInstalles.end() ? it->second : QCursor(Qt::ArrowCursor);
}

TCurseursEcranQt& TCurseursEcranQt::DeLApplication() {
  QCoreApplication* application = QCoreApplication::instance();
  // The table is found again by its type among the application's direct children, so no static
  // pointer has to be kept in step with the application's lifetime.
  auto* table = application != nullptr ? application->findChild<TCurseursEcranQt*>(
                                             QString(), Qt::FindDirectChildrenOnly)
                                       : nullptr;
  if (table == nullptr) {
    table = new TCurseursEcranQt(application);
    EnregistrerCurseursEcran(*table);
  }
  return *table;
}

}  // namespace calvane
