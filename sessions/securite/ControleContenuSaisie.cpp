/*
 * Checks that the rows named by a write are within the reach of the user who sends it.
 * LignesNommeesSaisie extracts the identifiers from the parameters, LigneNommee turns each into a
 * row number of the base, and TPorteeSaisie judges the rows found. The judgement takes into
 * account the services and lessons that the same write names, so all rows are resolved before the
 * first is judged.
 */
#include "sessions/securite/ControleContenuSaisie.h"

#include <exception>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/securite/LignesNommeesSaisie.h"
#include "sessions/securite/PorteeSaisie.h"

namespace calvane {

namespace {

using G = TypeLigneNommeeSaisie;

// The table of each kind of row.
using TClasseTableLigne = const TClasse& (*)();
// A kind missing from this list has no table, and its identifiers then resolve to 0. A new kind of
// row therefore needs its entry here.
constexpr std::pair<G, TClasseTableLigne> KTablesLignes[] = {
    {G::Service, &TXiService::ClasseStatique},
    {G::Devoir, &TXiDevoir::ClasseStatique},
    {G::Evaluation, &TXiEvaluation::ClasseStatique},
    {G::Cours, &TXiCours::ClasseStatique},
    {G::Classe, &TXiClasse::ClasseStatique},
    {G::Groupe, &TXiGroupe::ClasseStatique},
    {G::Eleve, &TXiEleve::ClasseStatique},
    {G::Absence, &TXiAbsenceEleve::ClasseStatique},
    {G::Retard, &TXiRetard::ClasseStatique},
    {G::ExecutionQCM, &TXiExecutionQCM::ClasseStatique},
    {G::Actualite, &TXiInternetInfosDiverses::ClasseStatique},
    {G::Stage, &TXiStage::ClasseStatique},
};

TXiClientServeur_* TableDeLigne(TBaseXi& ABase, G AGenre) {
  for (const auto& [genre, classe] : KTablesLignes)
    if (genre == AGenre) return ABase.GetTableFromType(classe());
  return nullptr;
}

// The row that the identifier names, read as the data server reads it: the Ident, enciphered
// with the table's class name under the session's cipher; 0 for none.
uint32_t LigneNommee(TBaseXi& ABase, TParametresHttpSessionMrv& ASession,
                     const TLigneNommeeSaisie& ALigne) {
  TXiClientServeur_* table = TableDeLigne(ABase, ALigne.Genre);
  // An identifier of 64 characters is still read; one of 65 names no row and is not deciphered.
  if (!table || ALigne.Identifiant.empty() || ALigne.Identifiant.size() > 64) return 0;
  uint32_t ident = 0;
  try {
    // Without a session cipher the identifier is read as a plain number: "125" gives 125.
    ident = ASession.FCryptageXml
                ? ASession.FCryptageXml->DechiffrerNumero(ALigne.Identifiant, table->Classe().Nom)
                : THttpChaine::StringToCardinal(ALigne.Identifiant);
  } catch (const std::exception&) {
    // An identifier that cannot be read counts as naming no row, so the exception does not leave
    // the control.
    return 0;
  }
  if (ident == 0) return 0;
  // Where the table keeps idents, the ident is translated into a row number, which may differ from
  // it. Otherwise the ident is itself the row number and only its existence is checked.
  if (table->AIdent()) return table->NumeroDIdent(ident);
  return table->ArticleExiste(ident) ? ident : 0;
}

// A row number means something only within its table, so the kind travels with it.
struct TLigneLue {
  G Genre;
  uint32_t Numero;
};

}  // namespace

TControleSecuriteContenuSaisie::TControleSecuriteContenuSaisie(IBaseScolaireEspaces* ABase,
                                                               TBaseXi& ABaseXi,
                                                               std::string ANomRequete)
    : TControleSecurite(ABase), FBaseXi(ABaseXi), FNomRequete(std::move(ANomRequete)) {}

void TControleSecuriteContenuSaisie::Controler(TParametresHttpConsultation& AParametres) {
  if (AParametres.FEstUneAttente) return;
  const std::optional<std::vector<TLigneNommeeSaisie>> lignes = LignesNommeesSaisie(AParametres);
  // The loop below dereferences lignes, so it relies on Refuser not returning when there is no
  // value.
  Refuser(lignes.has_value(), false, FNomRequete + " - parametres");
  TPorteeSaisie portee(&FBaseXi, BaseControle(), AParametres.GenreEspace(),
                       AParametres.FParametresSession.FNumeroUtilisateur, AParametres.NumeroMembre);
  std::vector<TLigneLue> lues;
  std::vector<uint32_t> services, cours;
  for (const TLigneNommeeSaisie& ligne : *lignes) {
    const uint32_t numero = LigneNommee(FBaseXi, AParametres.FParametresSession, ligne);
    if (numero == 0) continue;
    lues.push_back({ligne.Genre, numero});
    // A row that leads to no service gives 0, which is not added to the list.
    if (const uint32_t service = portee.ServiceDeLigne(ligne.Genre, numero))
      services.push_back(service);
    if (ligne.Genre == G::Cours) cours.push_back(numero);
  }
  // Second pass, once services and cours are complete, so the order of the rows in the write does
  // not matter: if it names a pupil and then lesson 12, the pupil is already judged with 12 in
  // cours.
  for (const TLigneLue& ligne : lues)
    Refuser(portee.Atteint(ligne.Genre, ligne.Numero, services, cours), false,
            FNomRequete + " - " + NomLigneNommeeSaisie(ligne.Genre));
}

}  // namespace calvane
