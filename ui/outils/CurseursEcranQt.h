#pragma once

#include <QCursor>
#include <QObject>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "shared/ecran/CurseursEcran.h"

namespace calvane {

// The screens' cursor table on Qt. The program ships no cursor pictures of its own: each
// named cursor stands as the Qt shape closest to what it shows. The table lives as a child of
// the application object; main thread only.
class TCurseursEcranQt : public QObject, public TEcranCurseurs {
  Q_OBJECT

 public:
  explicit TCurseursEcranQt(QObject* AParent = nullptr);

  void* ChargerCurseur(std::string_view ANomRessource) override;
  void InstallerCurseur(int32_t ANumero, void* ACurseur) override;
  // The cursor installed under the number; the arrow for 0, for a removed or unknown number.
  QCursor Curseur(int32_t ANumero) const;

  // The application's table, made and filled with the screens' cursors on first use.
  static TCurseursEcranQt& DeLApplication();

 private:
  std::map<std::string, QCursor, std::less<>> FCharges;
  std::map<int32_t, QCursor> FInstalles;
};

}  // namespace calvane
