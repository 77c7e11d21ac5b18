/*
 * Wraps a conversion error text in a parent message that depends on the direction, then chains
 * both under the caller's error.
 */
#include "storage/tables/viescolaire/ErreurGenreConversion.h"

#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/xi/CustomXi.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSGenreLecture{"ErreurGenreConversion_SLecture", 78000,
                                          "Erreur conversion déserialisation %s (%s)"};
constexpr TChaineRessource kSGenreEcriture{"ErreurGenreConversion_SEcriture", 78001,
                                           "Erreur conversion sérialisation %s"};

}  // namespace

void AjouterErreurGenreConversion(bool ALecture, const TCustomXi* ATable, std::string_view ATexte,
                                  TRef<IErreur>& AErreur) {
  // A null table is accepted and gives an empty name in the message.
  const std::string table = ATable ? std::string(ATable->Classe().Nom) : std::string();
  const TRef<IErreur> detail = Creer<TErreur>(std::string(ATexte));
  // The reading message has two places, for the table and the text; the writing message has one,
  // so there the text appears in the detail alone.
  if (ALecture)
    AjouterErreurFormat(detail, AErreur, ChaineRessource(kSGenreLecture),
                        {table, std::string(ATexte)});
  else
    AjouterErreurFormat(detail, AErreur, ChaineRessource(kSGenreEcriture), {table});
}

}  // namespace calvane
