#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/erreurs/Exception.h"
#include "ui/dialogues/QSBoiteDeDialogue.h"

namespace calvane {

enum class TQSModeEditeur : uint8_t { QSMVisualisation, QSMConception };
enum class TQSTypeEditeur : uint8_t { QSAucun, QSBoite, QSInformation, QSConfirmation, QSAide };
inline constexpr int KNombreTypesEditeur = 5;

struct TEditeurPossible {
  bool Possible = false;
  TQSBDBoutons Boutons;
};

// What a help sheet holds: its title, its rich text (HTML here), its size and the presentations
// it allows.
struct TDefinitionFiche {
  TDefinitionFiche();
  std::string Titre;
  std::string TexteRiche;
  int32_t LargeurEditeur = 0;
  int32_t HauteurEditeur = 0;
  TQSTypeEditeur TypeCourant = TQSTypeEditeur::QSAide;
  std::array<TEditeurPossible, KNombreTypesEditeur> Possibles;
};

CALVANE_EXCEPTION(EFicheAide, Exception);

// Limits of a sheet read from a resource: beyond them it is refused before anything grows.
inline constexpr size_t KOctetsMaxFiche = 1 << 20;
inline constexpr size_t KOctetsMaxChaineFiche = 512 * 1024;
inline constexpr int KProfondeurMaxFiche = 16;
inline constexpr int KProprietesMaxFiche = 4096;

// The sheet in the text form of one message editor ("object <name>: TQSTraductionEditeur" …
// "end"); the properties it does not know are skipped. Raises EFicheAide on anything malformed
// or beyond the limits.
TDefinitionFiche LireDefinitionFiche(std::string_view ATexte);

// The title alone, read from the line "  Titre = '" that follows a CR LF: quoted texts and
// character codes ("'Aide'#233'cran'"); false (and an empty title) for any other form, a
// doubled quote or a continued string among them.
bool DecoderTitreFiche(std::string_view ATexte, std::string& ATitre);

}  // namespace calvane
