#include "storage/tables/competences/IndividuEvaluateur.h"

#include <span>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSIndividuInexistantEvaluateur{"IndividuEvaluateur_SIndividuInexistant",
                                                          96901, "Individu inexistant"};

bool EvaluateurDansUneTable(uint8_t AGenre) {
  return AGenre >= GIA_Personnel && AGenre <= GIA_PersonnelHistorique;
}

uint32_t ConvertirEvaluateur(const TRuzXiMrv& ATable, bool ALecture, uint8_t AGenre,
                             uint32_t AValeur, TRef<IErreur>& AErreur) {
  if (AGenre == GIA_Administratif) return 0;
  if (!EvaluateurDansUneTable(AGenre)) {
    AjouterErreurGenreConversion(ALecture, ATable.GetXi(),
                                 ChaineRessource(kSIndividuInexistantEvaluateur), AErreur);
    return 0;
  }
  TXiClientServeur_* table = TableIndividuAuteur(ATable.RuzBaseMrv(), AGenre);
  return ALecture ? ATable.IdentVersNumero(table, AValeur, true, AErreur)
                  : ATable.NumeroVersIdent(table, AValeur, true, AErreur);
}

}  // namespace

uint32_t IdentVersNumeroEvaluateur(const TRuzXiMrv& ATable, uint8_t AGenre, uint32_t AIdent,
                                   TRef<IErreur>& AErreur) {
  return ConvertirEvaluateur(ATable, true, AGenre, AIdent, AErreur);
}

uint32_t NumeroVersIdentEvaluateur(const TRuzXiMrv& ATable, uint8_t AGenre, uint32_t ANumero,
                                   TRef<IErreur>& AErreur) {
  return ConvertirEvaluateur(ATable, false, AGenre, ANumero, AErreur);
}

void EnregistrerIndividuEvaluateur() {
  DeclarerChainesRessources(std::span(&kSIndividuInexistantEvaluateur, 1));
}

}  // namespace calvane
