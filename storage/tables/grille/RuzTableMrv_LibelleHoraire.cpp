/*
 * Converts the slot labels between stored and in-memory form, and builds the default labels of an
 * empty table. InstancierTableStockee adds the stored table and declares a manager for its initial
 * rows. When the table has no row, that manager calls InitialiserParDefaut, which first creates
 * the blank labels and then has Remplir set their times and display flags through Modifier.
 */
#include "storage/tables/grille/RuzTableMrv_LibelleHoraire.h"

#include <algorithm>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/CustomTime.h"

namespace calvane {

void TRuzLibelleHoraire::RuzVersArticle(const TypeRuzLibelleHoraire& ARuz,
                                        TypeLibelleHoraire& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.PlaceDansJour = ARuz.PlaceDansJour;
  AArticle.PositionPlage = ARuz.PositionPlage;
  AArticle.Horaire = ARuz.Horaire;
  // Rebuilt from Horaire with the function that Modifier also uses, so loaded labels and default
  // labels get their text the same way.
  AArticle.StrHoraire = TXiLibelleHoraire::HeureEnChaine(ARuz.Horaire);
  AArticle.AffichageEcran = ARuz.AffichageEcran;
  AArticle.AffichageImpression = ARuz.AffichageImpression;
}

void TRuzLibelleHoraire::ArticleVersRuz(const TypeLibelleHoraire& AArticle,
                                        TypeRuzLibelleHoraire& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.PlaceDansJour = AArticle.PlaceDansJour;
  ARuz.PositionPlage = AArticle.PositionPlage;
  ARuz.Horaire = AArticle.Horaire;
  ARuz.AffichageEcran = AArticle.AffichageEcran;
  ARuz.AffichageImpression = AArticle.AffichageImpression;
}

void TServicesLibelleHoraireLocaux::InitialiserParDefaut(TDateTime AHoraire) {
  for (uint32_t numero : FTable.ListeNumeros()) FTable.Supprimer(numero);
  const uint32_t places = FTable.ParametresGrille().GetPlacesParJour();
  // The bound is inclusive: with 10 places in the day, places 0 to 10 get two labels each, 22 in
  // all.
  for (uint32_t place = 0; place <= places; ++place)
    for (TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
      TypeLibelleHoraire libelle = FTable.NouvelArticle();
      libelle.PlaceDansJour = place;
      libelle.PositionPlage = position;
      // The rows must exist before Remplir runs, because Modifier changes existing labels and
      // creates none.
      FTable.Creer(libelle);
    }
  // 0 stands for "no time", so a day cannot be filled from 0 itself; the labels then keep the
  // values given by NouvelArticle.
  if (AHoraire != 0) Remplir(AHoraire);
  FJournal.push_back("InitialiserParDefaut " + TXiLibelleHoraire::HeureEnChaine(AHoraire));
}

// Sets each label's time, and shows only the labels that open or close a sequence. When the
// afternoon restarts its sequences at the end of the half-board, the boundaries shift from that
// place on.
void TServicesLibelleHoraireLocaux::Remplir(TDateTime AHoraire) {
  const IParametresGrille& grille = FTable.ParametresGrille();
  const uint32_t places = grille.GetPlacesParJour();
  const double duree = grille.GetDureePlace().FValeur;
  // At least 1, since the value is the divisor of the modulos below.
  const uint32_t parSequence = std::max<uint32_t>(1, grille.GetPlacesParSequence());
  const uint32_t finDemiPension = grille.GetFinDemiPension();
  // With 4 places per sequence and the half-board ending at place 10, the offset is 2: afternoon
  // starts are shown at 10, 14 and 18 instead of 12 and 16. Ending at place 12 gives 0, and the
  // ordinary rule already fits.
  const uint32_t decalage = finDemiPension % parSequence;
  const bool apresMidiDecale = grille.GetAvecHeuresPleinesApresMidi() && decalage != 0;
  for (uint32_t place = 0; place <= places; ++place) {
    bool debutAffiche = place % parSequence == 0;
    bool finAffichee = (place + 1) % parSequence == 0;
    if (apresMidiDecale && place >= finDemiPension) {
      debutAffiche = place % parSequence == decalage;
      finAffichee = (place + 1) % parSequence == decalage;
      // In that example the end of place 9 was hidden, as (9 + 1) % 4 is 2, yet it closes the time
      // before the restart. It is turned on for print, keeping its screen flag and the time set in
      // the previous pass.
      if (place == finDemiPension && place > 0) {
        TypeLibelleHoraire precedente;
        if (FTable.LireLibelle(place - 1, TypePositionPlage::H_Fin, precedente))
          Modifier(TypePositionPlage::H_Fin, place - 1, precedente.Horaire,
                   precedente.AffichageEcran, true);
      }
    }
    Modifier(TypePositionPlage::H_Debut, place, AHoraire + place * duree, debutAffiche,
             debutAffiche);
    // Each time is computed from AHoraire rather than from the previous label, so rounding does
    // not build up. The end of place 2 and the start of place 3 both use 3 * duree.
    Modifier(TypePositionPlage::H_Fin, place, AHoraire + (place + 1) * duree, finAffichee,
             finAffichee);
  }
}

void TServicesLibelleHoraireLocaux::Modifier(TypePositionPlage APosition, uint32_t APlace,
                                             TDateTime AHoraire, bool AEcran, bool AImpression) {
  const uint32_t numero = FTable.ArticleDePlace(APlace, APosition);
  // 0 means that the table has no label for this place and position; there is nothing to change.
  if (numero == 0) return;
  TypeLibelleHoraire libelle = FTable.Donnees(numero);
  libelle.Horaire = AHoraire;
  libelle.StrHoraire = TXiLibelleHoraire::HeureEnChaine(AHoraire);
  libelle.AffichageEcran = AEcran;
  libelle.AffichageImpression = AImpression;
  FTable.Modifier(numero, libelle);
}

void TGestionnaireArticlesInitiauxLibelleHoraire::CreerArticlesSysteme(bool) {
  // A single existing label is enough to leave the table alone, which matters because
  // InitialiserParDefaut begins by deleting every label.
  if (FTable.NombreArticles() != 0) return;
  FServices.InitialiserParDefaut(TCustomTime::EncoderHeures(8, 0));
}

TRuzXi* InstancierTableStockee(const TXiLibelleHoraire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiLibelleHoraire;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzLibelleHoraire, X>(APremiereVersion, ANom);
  // The manager keeps a reference to this table, so the table must outlive it. If the base has no
  // table of this type, no manager is declared.
  if (auto* libelles = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxLibelleHoraire>(*libelles));
  return table;
}

}  // namespace calvane
