/*
 * Converts rooms between stored and working form, with a separate reader for bases older than
 * version 22. The table factory picks the layout from the version of the base, then registers a
 * handler for the room table's initial rows. That handler finds or creates the room with no name
 * and gives its number to the table.
 */
#include "storage/tables/salles/RuzTableMrv_Salle.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzSalle::RuzVersArticle(const TypeRuzSalle& ARuz, TypeSalle& AArticle, uint8_t,
                               TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  // Stored unsigned but worked on as signed: 4294967295 becomes -1 here, and the opposite cast on
  // writing gives 4294967295 again.
  AArticle.NombreDOccurences = static_cast<int32_t>(ARuz.NombreDOccurences);
  AArticle.Capacite = ARuz.Capacite;
  AArticle.NumeroSite =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiSite>(), ARuz.IdentSite, true, AErreur);
  AArticle.Infos = ARuz.Infos;
  AArticle.EmailResponsable = ARuz.EmailResponsable;
}

void TRuzSalle::ArticleVersRuz(const TypeSalle& AArticle, TypeRuzSalle& ARuz, uint8_t, uint32_t,
                               TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.NombreDOccurences = static_cast<uint32_t>(AArticle.NombreDOccurences);
  ARuz.Capacite = AArticle.Capacite;
  ARuz.IdentSite =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiSite>(), AArticle.NumeroSite, true, AErreur);
  ARuz.Infos = AArticle.Infos;
  ARuz.EmailResponsable = AArticle.EmailResponsable;
}

// The older layout has no e-mail for the person in charge, so that field of AArticle is left as it
// was.
void TRuzSalleZAVAvant2200::RuzVersArticle(const TypeRuzSalleZAVAvant2200& ARuz,
                                           TypeSalle& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.NombreDOccurences = static_cast<int32_t>(ARuz.NombreDOccurences);
  AArticle.Capacite = ARuz.Capacite;
  AArticle.NumeroSite =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiSite>(), ARuz.IdentSite, true, AErreur);
  AArticle.Infos = ARuz.Infos;
}

// Looks up a default key in the name index. When nothing is found and creation is allowed, a room
// with an empty name is created, so that a later run can find it instead of adding another.
void TGestionnaireArticlesInitiauxSalle::InitialiserArticlesReference(bool AInterdireCreation) {
  TypeSalle cle;
  uint32_t numero = FTable.IndexNom()->ChercherNumero(cle);
  if (numero == 0 && !AInterdireCreation) {
    try {
      TypeSalle salle = FTable.NouvelArticle();
      // Clears whatever name the new row came with, since the empty name is what identifies this
      // room.
      salle.Nom.clear();
      numero = FTable.Creer(salle);
      // Only a successful creation is logged, for instance "Creer 7" for number 7.
      if (numero != 0) FJournal.push_back("Creer " + std::to_string(numero));
    } catch (const std::exception&) {
      // A standard exception during creation is absorbed and counts as having no such room.
      numero = 0;
    }
  }
  // Reached on each of these paths; 0 tells the table that there is no empty room.
  FTable.SetSalleVide(numero);
}

TRuzXi* InstancierTableStockee(const TXiSalle*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  // Strictly before 22: a base at version 22 itself already uses the current layout.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzSalleZAVAvant2200, TXiSalle>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzSalle, TXiSalle>(APremiereVersion, ANom);
  // The cast gives null if the base has no table of this class, and then no handler is registered.
  if (auto* salles =
          dynamic_cast<TXiSalle*>(ARuzBase.BaseXi().GetTableFromType(TXiSalle::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiSalle::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxSalle>(*salles));
  return table;
}

}  // namespace calvane
