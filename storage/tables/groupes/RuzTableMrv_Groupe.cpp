/*
 * Converts group rows between their stored form and their article in memory, and sets up the group
 * table of a base. References are stored as idents and held in memory as numbers, so each one is
 * translated through the table it points to. Two stored forms share one reading helper, and the
 * base's version decides which form is attached. Attaching the table also declares the manager
 * that finds or makes the empty group and gives its number to the group table.
 */
#include "storage/tables/groupes/RuzTableMrv_Groupe.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"

namespace calvane {

namespace {

// Both stored forms; the fields that are not stored start false.
template <class TRuz>
void GroupeDepuisRuz(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeGroupe& AArticle,
                     TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  // Each reference is looked up in the table of its own class, since an ident has a meaning only
  // within one table. The lambda captures AErreur by reference, so what the conversions report
  // reaches the caller's error object.
  const auto numero = [&](TXiClientServeur_* ATableCible, uint32_t AIdent) {
    return ATable.IdentVersNumero(ATableCible, AIdent, false, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.NomZAV = ARuz.NomZAV;
  AArticle.NomCALVANE = ARuz.NomCALVANE;
  AArticle.CreeDansZAV = ARuz.CreeDansZAV;
  AArticle.Effectif = ARuz.Effectif;
  AArticle.CreeParRepartition = ARuz.CreeParRepartition;
  AArticle.NumeroNiveau = numero(base.TableDeClasse<TXiNiveau>(), ARuz.IdentNiveau);
  AArticle.NumeroContrat = numero(base.TableDeClasse<TXiContrat>(), ARuz.IdentContrat);
  AArticle.GenreNotation = ARuz.GenreNotation;
  AArticle.NumeroGroupeGEP = numero(base.TableDeClasse<TXiGroupeGEP>(), ARuz.IdentGroupeGEP);
  AArticle.NomGroupeGEP = ARuz.NomGroupeGEP;
  // These two have no stored counterpart, and ArticleVersRuz does not write them, so a reread row
  // has them false whatever they were in memory.
  AArticle.EstExtrait = false;
  AArticle.Visible = false;
  AArticle.MAJAutoDepuisZAV = false;
  // The test is made at compile time for each stored form. For the form below 21, which lacks the
  // field, the assignment is dropped and the false set just above stands.
  if constexpr (requires { ARuz.MAJAutoDepuisZAV; })
    AArticle.MAJAutoDepuisZAV = ARuz.MAJAutoDepuisZAV;
}

}  // namespace

void TRuzGroupe::RuzVersArticle(const TypeRuzGroupe& ARuz, TypeGroupe& AArticle, uint8_t,
                                TRef<IErreur>& AErreur) {
  GroupeDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzGroupeAvant21::RuzVersArticle(const TypeRuzGroupeAvant21& ARuz, TypeGroupe& AArticle,
                                       uint8_t, TRef<IErreur>& AErreur) {
  GroupeDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzGroupe::ArticleVersRuz(const TypeGroupe& AArticle, TypeRuzGroupe& ARuz, uint8_t, uint32_t,
                                TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto ident = [&](TXiClientServeur_* ATableCible, uint32_t ANumero) {
    return NumeroVersIdent(ATableCible, ANumero, false, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.NomZAV = AArticle.NomZAV;
  ARuz.NomCALVANE = AArticle.NomCALVANE;
  ARuz.CreeDansZAV = AArticle.CreeDansZAV;
  ARuz.Effectif = AArticle.Effectif;
  ARuz.CreeParRepartition = AArticle.CreeParRepartition;
  ARuz.IdentNiveau = ident(base.TableDeClasse<TXiNiveau>(), AArticle.NumeroNiveau);
  ARuz.IdentContrat = ident(base.TableDeClasse<TXiContrat>(), AArticle.NumeroContrat);
  ARuz.GenreNotation = AArticle.GenreNotation;
  ARuz.IdentGroupeGEP = ident(base.TableDeClasse<TXiGroupeGEP>(), AArticle.NumeroGroupeGEP);
  ARuz.NomGroupeGEP = AArticle.NomGroupeGEP;
  ARuz.MAJAutoDepuisZAV = AArticle.MAJAutoDepuisZAV;
}

// The search goes from the surest sign to the weakest: the group marked with the empty origin,
// then an empty NomZAV, then an empty NomCALVANE. Creation comes last, and only when it is
// allowed.
void TGestionnaireArticlesInitiauxGroupe::CreerArticlesPrealables(bool ACreationInterdite) {
  uint32_t numero = FTable.GroupePredefini(OCGr_Vide);
  if (numero == 0) {
    numero = FTable.GroupeDeNomZav("");
    if (numero == 0) numero = FTable.GroupeDeNomCalvane("");
    if (numero == 0 && !ACreationInterdite) {
      try {
        if (const TRef<IServiceGroupe> service = ServiceDeBase<IServiceGroupe>(FBase)) {
          // The service returns the new number through its last argument. It is journalled before
          // the check that the row exists in this table, so the journal can hold a number that is
          // then dropped to 0.
          service->Creer("", false, false, numero);
          FJournal.push_back("Service " + std::to_string(numero));
          if (!FTable.ArticleExiste(numero)) numero = 0;
        } else {
          TypeGroupe groupe = FTable.NouvelArticle();
          groupe.NomZAV.clear();
          groupe.NomCALVANE.clear();
          groupe.CreeDansZAV = false;
          groupe.MAJAutoDepuisZAV = false;
          numero = FTable.Creer(groupe);
          FJournal.push_back("Creer " + std::to_string(numero));
        }
      } catch (const std::exception&) {
        // A failed creation counts as no empty group: with 0 the marking below is skipped and the
        // table is told there is none.
        numero = 0;
      }
    }
    // Reached by a group found by name as well as by one just created, neither of which has been
    // given the empty origin here yet. Once marked, it is found by GroupePredefini on the next
    // call. With creation forbidden, a group found by name is used but left unchanged.
    if (numero != 0 && !ACreationInterdite) {
      TypeGroupe groupe = FTable.Donnees(numero);
      groupe.OrigineCreation = OCGr_Vide;
      groupe.NomZAV.clear();
      groupe.NomCALVANE.clear();
      FTable.Modifier(numero, groupe);
    }
  }
  // Set on every normal path, with 0 when no empty group was found or made.
  FTable.NumeroGroupeVide = numero;
}

// The unnamed pointer is never read; its type alone selects this overload for the group table.
TRuzXi* InstancierTableStockee(const TXiGroupe*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  // The boundary is strict: a base at 20 gets the form without MAJAutoDepuisZAV, and a base at
  // exactly 21 gets the current one.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21}))
    table = ARuzBase.AjouterTable<TRuzGroupeAvant21, TXiGroupe>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzGroupe, TXiGroupe>(APremiereVersion, ANom);
  // The manager holds a reference to the group table, so it is declared only when the base has a
  // table of that type; otherwise the cast gives null.
  if (auto* groupes =
          dynamic_cast<TXiGroupe*>(ARuzBase.BaseXi().GetTableFromType(TXiGroupe::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiGroupe::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxGroupe>(*groupes, &ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
