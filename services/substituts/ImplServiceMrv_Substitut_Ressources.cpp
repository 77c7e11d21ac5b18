// A substitute of a course with one resource replaced or removed, another place or another
// duration: a temporary substitute is adjusted in this copy, then placed for the course.

#include <algorithm>
#include <exception>

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/collections/AssociationCardinalCardinal.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/InfosTransfertCours.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"

namespace calvane {

// Deletes one relation row of a course and, unless ASansComposantes is set, the rows of that
// course for the resources tied to it: the components of a group, or the groups that hold a class
// or division part. An unknown number is ignored, which callers looping over a list rely on,
// because an earlier deletion may already have taken a later entry.
void SupprimerRelationCoursTmp(TBaseXiMrv& ABase, uint32_t ANumero, bool ASansComposantes) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  if (!relations.ArticleExiste(ANumero)) return;
  // The row is copied by value because its kind, resource and course are still needed after the
  // deletion on the next line.
  const TypeRelationCoursRessource ligne = relations.Donnees(ANumero);
  relations.TCustomXi::Supprimer(ANumero);
  if (ASansComposantes) return;
  auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(ABase);
  if (!composantes) return;
  std::vector<TypeGenreRessourceEtNumero> lies;
  // The link is followed one step only: the tied rows are deleted directly, not through this
  // function, so removing a group does not go on to the other groups of its components. Other
  // kinds, such as rooms, leave the list empty.
  if (ligne.GenreRessource == Groupe)
    lies = composantes->ListeComposantes(ligne.NumeroRessource);
  else if (ligne.GenreRessource == Classe || ligne.GenreRessource == PartieDivision)
    for (uint32_t groupe :
         composantes->GroupesDeComposante(ligne.GenreRessource, ligne.NumeroRessource))
      lies.push_back({Groupe, groupe});
  // No week domain is passed here, so the search for tied rows is not narrowed to the weeks of the
  // deleted row.
  for (const TypeGenreRessourceEtNumero& lie : lies)
    for (uint32_t relation :
         relations.NumerosDeCoursEtRessource(ligne.NumeroCours, lie.Genre, lie.Numero))
      relations.TCustomXi::Supprimer(relation);
}

namespace {

// Each row goes through SupprimerRelationCoursTmp with false, so removing the groups of a course
// also removes their components from it, whereas removing the rooms touches nothing else.
void EnleverRessourcesDeGenreLocales(TBaseXiMrv& ABase, uint32_t ACours,
                                     TypeGenreRessource AGenre) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  for (uint32_t relation : relations.NumerosDeCoursEtGenre(ACours, AGenre))
    SupprimerRelationCoursTmp(ABase, relation, false);
}

// The resources of a course on the weeks, kind by kind, as sorted lists.
TypeEnsemblesRessources RessourcesSurSemaines(TXiRelationCoursRessource& ARelations,
                                              uint32_t ACours, const TypeDomaine& ASemaines) {
  TypeEnsemblesRessources ressources;
  for (uint32_t relation : ARelations.NumerosDeCoursDansDomaine(ACours, ASemaines)) {
    const TypeRelationCoursRessource& ligne = ARelations.Donnees(relation);
    ressources[ligne.GenreRessource].Add(ligne.NumeroRessource);
  }
  return ressources;
}

// The absences met by the temporary course at AZone: the replacing resource (AGenre,
// ARessource) away there refuses the substitute; any other resource away leaves it on the
// weeks of its absence.
void RetirerRessourcesAbsentesSurPlace(TBaseXiMrv& ABase, uint32_t ATemporaire,
                                       const TypePlaceEtDuree& AZone, TypeGenreRessource AGenre,
                                       uint32_t ARessource) {
  // Without the absence queries or the absence table there is nothing to compare, and the
  // temporary course keeps all its resources.
  auto* requetes = ABase.Requetes<TRequetesAbsenceRessource>();
  auto* lignes = TableDeBaseSiPresente<TXiAbsenceRessource>(ABase);
  if (!requetes || !lignes) return;
  TAssociationCardinalDomaine touchees;
  // The query fills touchees with one entry per absence number, holding the weeks on which that
  // absence meets the course in the zone.
  if (!requetes->AbsencesSurCours(ATemporaire, AZone, &touchees)) return;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  uint32_t absence = 0;
  TypeDomaine semaines;
  for (bool suite = touchees.PremierePaire(absence, semaines); suite;
       suite = touchees.PaireSuivante(absence, semaines)) {
    if (!lignes->ArticleExiste(absence)) continue;
    const TypeAbsenceRessource ligne = lignes->Donnees(absence);
    // A zero ARessource means that no resource is being put in, so no absence can cause the
    // refusal. The exception leaves through the catch block of ModifierRessourceSubstitut, which
    // releases the temporary course and rolls back.
    if (ARessource != 0 && ligne.GenreRessource == AGenre && ligne.NumeroRessource == ARessource)
      throw EErreurPoseSubstitutFairePlace(ABase, {rasRessourceAbsente}, AZone, {});
    for (uint32_t relation : relations.NumerosDeCoursEtRessource(ATemporaire, ligne.GenreRessource,
                                                                 ligne.NumeroRessource)) {
      // The row is read again for each absence, so successive absences add up. A relation on weeks
      // 1 to 10 with an absence on weeks 3 and 4 keeps 1, 2 and 5 to 10; a second absence on week
      // 5 then leaves 1, 2 and 6 to 10.
      TypeRelationCoursRessource reste = relations.Donnees(relation);
      reste.DomaineRelation = reste.DomaineRelation - semaines;
      // A relation left without weeks is deleted rather than stored empty, and its tied groups or
      // components go with it.
      if (reste.DomaineRelation.EstVide())
        SupprimerRelationCoursTmp(ABase, relation, false);
      else
        relations.TCustomXi::Modifier(relation, &reste);
    }
  }
}

// Compares the lists position by position within each kind, so both sides must be sorted alike, as
// RessourcesSurSemaines provides. Weeks and the other fields of the relations play no part.
bool MemesRessources(const TypeEnsemblesRessources& A1, const TypeEnsemblesRessources& A2) {
  for (size_t genre = 0; genre < A1.size(); ++genre)
    if (A1[genre].Items() != A2[genre].Items()) return false;
  return true;
}

}  // namespace

// Member entry point to the local helper; it does nothing when BaseMrv() gives no base.
void TServiceSubstitutDirect::EnleverRessourcesDeGenreTmp(uint32_t ACours,
                                                          TypeGenreRessource AGenre) {
  if (TBaseXiMrv* base = BaseMrv()) EnleverRessourcesDeGenreLocales(*base, ACours, AGenre);
}

// Builds a temporary substitute, changes its resources, places it for the model and returns the
// new course number, or 0 after a rollback when nothing was placed. Zero arguments have meanings:
// no replaced resource makes it a pure addition, no replacing resource a pure removal, and a zero
// ADuree takes the duration of the model.
uint32_t TServiceSubstitutDirect::ModifierRessourceSubstitut(
    uint32_t ANoCoursModele, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
    uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles, uint32_t ANoSalleRemplacante,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
    uint32_t ADuree, TypeForcageSubstitut AForcer, TypeOptionsModifRessourceSubstitut AOptions) {
  TypeCours modele;
  LireCours(ANoCoursModele, modele);
  // The cast to a reference throws std::bad_cast if the base is of another type; nothing has been
  // opened or created at that point.
  TBaseXiMrv& base = dynamic_cast<TBaseXiMrv&>(Base());
  const uint32_t duree = ADuree == 0 ? modele.Duree : ADuree;
  const bool sansComposantes = AOptions.Contient(cSansGererComposantesSubstitut);
  const TRef<IServiceSubstitut> facade = Facade();
  const TRef<IServiceCours> cours = ServiceDirectDeFacade<IServiceCours>(ListeProxies());
  TRef<ITransactionBase> transaction;
  // The transaction is opened before the temporary course is created, so a failed creation must
  // also roll back. The reference may stay empty, hence the test before every Rollback or Commit.
  OuvrirTransaction(false, transaction);
  // A refusal outside the work's own try must not leave the level open for the caller.
  const auto annuler = [&] {
    if (transaction) transaction->Rollback();
  };
  uint32_t temporaire = 0;
  try {
    temporaire =
        facade->CreerSubstitutTmp(ANoCoursModele, ADomaineRemplace, ADomaineRemplacant, duree);
  } catch (...) {
    annuler();
    throw;
  }
  // Both variables live outside the try block because the guard below holds references to them and
  // reads their values when it is destroyed, not when it is built.
  uint32_t nouveau = 0;
  bool modeleExiste = true;
  try {
    TVerrouMaj verrou(*this);
    cours->VerrouillerCompactage();
    // Ends the compaction lock on every way out of the block. It is declared after verrou and so
    // destroyed before it: the unlocking runs while verrou is still held.
    struct TDeverrouillage {
      IServiceCours& Cours;
      const uint32_t& Nouveau;
      const uint32_t Modele;
      const bool& ModeleExiste;
      // Destructors are noexcept by default, and an error from the unlocking would end the
      // program. With noexcept(false) it reaches the catch block below, which releases the
      // temporary course and rolls back.
      ~TDeverrouillage() noexcept(false) {
        std::vector<uint32_t> compactes;
        // Zero is not a course number, and the model may have disappeared during the placement, so
        // each number is listed only if it still stands for a course.
        if (Nouveau != 0) compactes.push_back(Nouveau);
        if (ModeleExiste) compactes.push_back(Modele);
        // While another exception is unwinding the stack, a second one leaving the destructor
        // would call std::terminate. An unlocking error is therefore swallowed here so that the
        // first exception goes on.
        if (std::uncaught_exceptions() > 0) {
          try {
            Cours.DeverrouillerCompactage();
          } catch (const std::exception&) {
          }
          return;
        }
        Cours.DeverrouillerCompactage(compactes);
      }
    } deverrouillage{*cours, nouveau, ANoCoursModele, modeleExiste};

    // With ARemplacerSalles set and a zero ANoSalleRemplacante, the substitute is left without a
    // room.
    if (ARemplacerSalles) {
      EnleverRessourcesDeGenreLocales(base, temporaire, Salle);
      if (ANoSalleRemplacante != 0)
        CreerRelationTemporaireDe(base, temporaire, ANoSalleRemplacante, Salle, ADomaineRemplacant);
    }
    TypeRelationCoursRessource gabarit = Relations().NouvelArticle();
    if (ANumeroRessourceRemplacee != 0) {
      const std::vector<uint32_t> remplacees = Relations().NumerosDeCoursEtRessource(
          temporaire, AGenreRessource, ANumeroRessourceRemplacee);
      if (!remplacees.empty()) {
        // The replaced row serves as template for the new one, so fields not overwritten below
        // carry over to the replacing resource. It has to be copied before the deletion.
        gabarit = Relations().Donnees(remplacees.front());
        SupprimerRelationCoursTmp(base, remplacees.front(), sansComposantes);
      }
    }
    if (ANumeroRessourceRemplacante != 0) {
      // Tested after the removal above, so the row just taken out cannot cause the refusal, and
      // limited to the replacing weeks: the same resource on other weeks is accepted.
      if (!Relations()
               .NumerosDeCoursEtRessourceDansDomaine(
                   temporaire, AGenreRessource, ANumeroRessourceRemplacante, ADomaineRemplacant)
               .empty())
        throw EOperationNonApplicable("Ressource déjà dans le cours");
      // The template may be a copy of an existing row, so its number is cleared and its course,
      // resource and weeks are set anew before the relation is created.
      gabarit.Ident = 0;
      gabarit.NumeroCours = temporaire;
      gabarit.NumeroRessource = ANumeroRessourceRemplacante;
      gabarit.GenreRessource = AGenreRessource;
      gabarit.DomaineRelation = ADomaineRemplacant;
      if (const auto* alternances = TableDeBaseSiPresente<TXiAlternance>(Base()))
        gabarit.NumeroAlternance = alternances->AlternancePredefinie(OCA_Vide);
      const uint32_t relation = CreerRelationTemporaire(base, gabarit);
      // Mirrors the removal: a group brings its components along unless the option excludes them.
      // A class or division part put in brings no group at this step.
      if (!sansComposantes && AGenreRessource == Groupe)
        AjouterComposantesDeGroupeDeRelation(base, relation);
    }
    // Done once the resources are settled and before the comparison below, so that a resource
    // withdrawn for absence no longer counts when identical substitutes are looked for.
    RetirerRessourcesAbsentesSurPlace(
        base, temporaire, CreerPlaceEtDuree(APlace, duree, SemaineAB, ADomaineRemplacant),
        AGenreRessource, ANumeroRessourceRemplacante);

    // An identical substitute of the course ending where this one starts, or starting where
    // it ends, is joined to it.
    uint32_t place = APlace;
    uint32_t longueur = duree;
    TypeForcageSubstitut forcer = AForcer;
    const TypeEnsemblesRessources ressources =
        RessourcesSurSemaines(Relations(), temporaire, ADomaineRemplacant);
    // With a place of 10 and a duration of 2, an identical substitute at 12 lasting 2 gives place
    // 10 and length 4; another at 8 lasting 2 then touches the new start and gives place 8 and
    // length 6.
    for (uint32_t autre :
         LiensSubstitution().SubstitutsDeCoursDansDomaine(ANoCoursModele, ADomaineRemplace)) {
      if (!CoursExiste(autre) || autre == temporaire) continue;
      if (!MemesRessources(RessourcesSurSemaines(Relations(), autre, ADomaineRemplacant),
                           ressources))
        continue;
      const TypeCours& ligne = Cours().Donnees(autre);
      const uint32_t placeAutre = Cours().PlaceReelle(ligne);
      if (placeAutre + ligne.Duree == place || place + longueur == placeAutre) {
        place = std::min(place, placeAutre);
        longueur += ligne.Duree;
      }
    }
    // The placement call takes a place but no duration, so the longer duration must be stored in
    // the temporary course first. The joined substitutes still occupy part of the span, and the
    // forcing is raised whatever AForcer asked.
    if (longueur != duree) {
      TypeCours ligne = Cours().Donnees(temporaire);
      ligne.Duree = longueur;
      Cours().TCustomXi::Modifier(temporaire, &ligne);
      forcer = cForcerSemainesMemeVerrouillees;
    }

    // The model's arrangements on the replaced weeks follow to the new substitute.
    TInfosTransfertCours infos(base, ListeProxies(), 0);
    // Collected before the placement, which may take the replaced weeks from the model, and
    // transferred after it, once the target number is known.
    infos.AjouterInfos(ANoCoursModele, ADomaineRemplace, 0, false);
    // A separate variable is handed to the placement, so ANoCoursModele goes on naming the model
    // whatever the call does to its argument.
    uint32_t reference = ANoCoursModele;
    nouveau = facade->PoserSubstitutTmp(temporaire, reference, ADomaineRemplace, place,
                                        AOptions.Contient(cAutoriserEnleverDerniereRessource),
                                        forcer, TypeDomaine());
    if (nouveau != 0) infos.EffectuerTransfert(nouveau, ADomaineRemplacant);
    modeleExiste = CoursExiste(ANoCoursModele);
    // When the model is itself a substitute and still holds some of the replaced weeks, they are
    // taken out of it. The existence test comes first because Donnees is then read for that
    // number.
    if (nouveau != 0 && modeleExiste && EstStatutSubstitut(modele.StatutCours) &&
        !Cours().Donnees(ANoCoursModele).DomaineCours.EstDisjoint(ADomaineRemplace))
      EnleverDomaineSubstitut(ANoCoursModele, ADomaineRemplace, nouveau,
                              forcer == cForcerNon ? cForcerSemainesSaufVerrouillees : forcer);
    // Checked again because the removal just above may have deleted the model; the guard reads
    // this value as the block ends.
    modeleExiste = CoursExiste(ANoCoursModele);
  } catch (...) {
    // An error while releasing the temporary course is swallowed, so the final throw passes on the
    // original exception.
    try {
      facade->LibererSubstitutTmp(temporaire);
    } catch (const std::exception&) {
    }
    annuler();
    throw;
  }
  // Kept out of the previous try block, so a failing release is not attempted a second time; it
  // still rolls back.
  try {
    facade->LibererSubstitutTmp(temporaire);
  } catch (...) {
    annuler();
    throw;
  }
  if (transaction) {
    if (nouveau != 0)
      transaction->Commit();
    else
      transaction->Rollback();
  }
  return nouveau;
}

// Makes a substitute of the target course that also carries the groups, classes and division parts
// of the source, and places it at the target's place in exchange for the source weeks. Returns its
// number, or 0 after a rollback.
uint32_t TServiceSubstitutDirect::TransfererElevesVersCours(uint32_t ANoSource, uint32_t ANoCible,
                                                            const TypeDomaine& ADomaineSource,
                                                            const TypeDomaine& ADomaineCible,
                                                            bool ARemplacerSalles,
                                                            uint32_t ANoSalleRemplacante,
                                                            TypeForcageSubstitut AForcer) {
  TypeCours source;
  LireCours(ANoSource, source);
  TypeCours cible;
  LireCours(ANoCible, cible);
  TBaseXiMrv& base = dynamic_cast<TBaseXiMrv&>(Base());
  // Read before anything is placed, while the source still has its weeks. The set holds every kind
  // of resource; the loop below picks the three pupil kinds.
  const TypeEnsemblesRessources eleves =
      RessourcesSurSemaines(Relations(), ANoSource, ADomaineSource);
  const TRef<IServiceSubstitut> facade = Facade();
  const uint32_t temporaire =
      facade->CreerSubstitutTmp(ANoCible, ADomaineCible, ADomaineCible, cible.Duree);
  TRef<ITransactionBase> transaction;
  uint32_t nouveau = 0;
  try {
    if (ARemplacerSalles) {
      EnleverRessourcesDeGenreLocales(base, temporaire, Salle);
      if (ANoSalleRemplacante != 0)
        CreerRelationTemporaireDe(base, temporaire, ANoSalleRemplacante, Salle, ADomaineCible);
    }
    for (const TypeGenreRessource genre : {Groupe, TypeGenreRessource::Classe, PartieDivision})
      for (uint32_t ressource : eleves[genre])
        CreerRelationTemporaireDe(base, temporaire, ressource, genre, ADomaineCible);
    // Opened once the temporary course is complete, so an earlier failure reaches the catch block
    // with an empty transaction, which is why it is tested there.
    OuvrirTransaction(false, transaction);
    uint32_t reference = ANoSource;
    nouveau = facade->PoserSubstitutTmp(temporaire, reference, ADomaineSource,
                                        Cours().PlaceReelle(cible), false, AForcer, TypeDomaine());
    if (nouveau != 0 && CoursExiste(ANoSource) && EstStatutSubstitut(source.StatutCours) &&
        !Cours().Donnees(ANoSource).DomaineCours.EstDisjoint(ADomaineCible))
      EnleverDomaineSubstitut(ANoSource, ADomaineCible, nouveau, cForcerSemainesSaufVerrouillees);
  } catch (...) {
    try {
      facade->LibererSubstitutTmp(temporaire);
    } catch (const std::exception&) {
    }
    if (transaction) transaction->Rollback();
    throw;
  }
  facade->LibererSubstitutTmp(temporaire);
  if (transaction) {
    if (nouveau != 0)
      transaction->Commit();
    else
      transaction->Rollback();
  }
  return nouveau;
}

// Cuts a span of places out of a substitute on the weeks of the zone, and keeps what sticks out on
// either side as new substitutes. On its other weeks the substitute stays where it was.
void TServiceSubstitutDirect::TrouerSubstitut(uint32_t ASubstitut, const TypePlaceEtDuree& AZone) {
  TypeCours substitut;
  LireCours(ASubstitut, substitut);
  const uint32_t place = Cours().PlaceReelle(substitut);
  const uint32_t fin = place + substitut.Duree;
  const uint32_t finZone = AZone.Place + AZone.Duree;
  // Ends are exclusive. Nothing is done when the two spans do not meet, nor when the zone covers
  // the whole substitute, since no piece would remain.
  if (fin <= AZone.Place || finZone <= place || (AZone.Place <= place && fin <= finZone)) return;
  struct TMorceau {
    uint32_t Place, Duree;
  };
  // A substitute at place 10 lasting 4 ends at 14; a zone at 11 lasting 1 ends at 12. The pieces
  // are then place 10 for 1 and place 12 for 2.
  std::vector<TMorceau> morceaux;
  if (place < AZone.Place) morceaux.push_back({place, AZone.Place - place});
  if (fin > finZone) morceaux.push_back({finZone, fin - finZone});
  // Unplaced meanwhile, so that it blocks none of its pieces.
  TypeCours deplace = substitut;
  deplace.Place = PlacesParSemaine();
  deplace.Etat = APoser;
  Cours().TCustomXi::Modifier(ASubstitut, &deplace);
  uint32_t dernier = 0;
  try {
    for (const TMorceau& morceau : morceaux)
      dernier = std::max(dernier, CreerSubstitutPlace(ASubstitut, AZone.Domaine, AZone.Domaine,
                                                      morceau.Place, morceau.Duree, cForcerNon,
                                                      TypeDomaine(), cRolePourSubstitut, false));
  } catch (...) {
    // The row is read again and only place and state are put back, so other changes made to it
    // while the pieces were created are kept.
    if (CoursExiste(ASubstitut)) {
      TypeCours ligne = Cours().Donnees(ASubstitut);
      ligne.Place = substitut.Place;
      ligne.Etat = substitut.Etat;
      Cours().TCustomXi::Modifier(ASubstitut, &ligne);
    }
    throw;
  }
  // Place and state return before the weeks are removed, so that the remaining weeks keep the
  // original position.
  TypeCours ligne = Cours().Donnees(ASubstitut);
  ligne.Place = substitut.Place;
  ligne.Etat = substitut.Etat;
  Cours().TCustomXi::Modifier(ASubstitut, &ligne);
  EnleverDomaineSubstitut(ASubstitut, AZone.Domaine, dernier, cForcerSemainesSaufVerrouillees);
}

// Replaces a resource in a course through ModifierRessourceSubstitut, first clearing the way if
// asked, then handles the result according to ATypeAnnulation. All of it runs inside
// EnTransactionCours, including the second attempt made after a refusal.
uint32_t TServiceSubstitutDirect::RemplacerRessource(
    uint32_t ANoCours, TypeGenreRessource AGenreRessource, uint32_t ANoRemplace,
    TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t ANoRemplacant,
    uint32_t ANoAbsence, const TypeDomaine& ADomaineInitial, const TypePlaceEtDuree& AZonePossible,
    TypeOptionForcageRemplacement AOptionForcage) {
  return EnTransactionCours([&]() -> uint32_t {
    if (AOptionForcage == cRemplacerForcerEtTrouer) {
      TMultiAssociationCardinalCardinal parRemplacant;
      Facade()->AjouterRemplacantsPourCours(ANoCours, ADomaineInitial,
                                            drRemplacantsSimplesSeulement, &parRemplacant, nullptr,
                                            nullptr);
      uint32_t remplacant = 0, substitut = 0;
      // The numbers are gathered first, so the cutting works on a plain list and not during the
      // walk through the association.
      std::vector<uint32_t> aTrouer;
      for (bool suite = parRemplacant.Premier(remplacant, substitut); suite;
           suite = parRemplacant.Suivant(remplacant, substitut))
        aTrouer.push_back(substitut);
      for (uint32_t gene : aTrouer) {
        try {
          TrouerSubstitut(gene, AZonePossible);
        } catch (const EExceptionSerialisable&) {
          // A refused piece leaves that substitute whole; the replacement goes on.
        }
      }
    }
    // cRemplacerJusteForcerRemplacantsDeRemplacants also gets cForcerNon here: the first attempt
    // has to be refused for the handler below to learn which course is in the way.
    const TypeForcageSubstitut forcage =
        AOptionForcage == cRemplacerForcerSansTrouer || AOptionForcage == cRemplacerForcerEtTrouer
            ? cForcerSemainesSaufVerrouillees
            : cForcerNon;
    uint32_t nouveau = 0;
    try {
      // Rooms are left alone, and the empty options mean that group components follow the replaced
      // and replacing resources.
      nouveau = ModifierRessourceSubstitut(ANoCours, AGenreRessource, ANoRemplace, ANoRemplacant,
                                           false, 0, ADomaineInitial, AZonePossible.Domaine,
                                           AZonePossible.Place, AZonePossible.Duree, forcage, {});
    } catch (const EErreurPoseSubstitutFairePlace& erreur) {
      // In the way is only an earlier substitute of this same course: it is cut out of the zone.
      if (AOptionForcage != cRemplacerJusteForcerRemplacantsDeRemplacants ||
          erreur.CoursGenants.size() != 1 ||
          !erreur.ConditionsBloquantes.Contient(rasGenantsSimplesDontSubstituts))
        throw;
      TypeCours gene;
      const uint32_t numeroGene = erreur.CoursGenants.front();
      if (!LireCoursSiExistant(numeroGene, gene) || gene.StatutCours == EnseignementHistorique)
        throw;
      // The blocking course must be tied to exactly one normal course, and that one must be
      // ANoCours; otherwise the refusal is passed on unchanged.
      const std::vector<uint32_t> normaux =
          LiensSubstitution().RelationsDeCoursSubstitut(numeroGene);
      if (normaux.size() != 1 ||
          LiensSubstitution().Donnees(normaux.front()).NumeroCoursNormal != ANoCours)
        throw;
      // This recursion happens at most once: with cRemplacerForcerEtTrouer the first test of this
      // handler rethrows any further refusal.
      return RemplacerRessource(ANoCours, AGenreRessource, ANoRemplace, ATypeAnnulation,
                                ANoRemplacant, ANoAbsence, ADomaineInitial, AZonePossible,
                                cRemplacerForcerEtTrouer);
    }
    switch (ATypeAnnulation) {
      case GARPAnnulerCours:
        if (nouveau != 0) {
          // The weeks are taken back out of the substitute just created. If that deletes it, the
          // result becomes 0 so that the caller does not receive the number of a course that is
          // gone.
          EnleverDomaineSubstitut(nouveau, AZonePossible.Domaine, 0,
                                  cForcerSemainesSaufVerrouillees);
          if (!CoursExiste(nouveau)) nouveau = 0;
        }
        break;
      case GARPSubstitutAutomatique: {
        TypeDomaine annule;
        std::vector<uint32_t> crees;
        // The cancellation applies to ANoCours itself, not to the new substitute, and runs even
        // when nouveau is 0.
        AnnulerCours(ANoCours, AZonePossible.Domaine, cacAbsence, ANoAbsence,
                     {cCreerSubstitutsAutomatiquesSiAbsence}, annule, crees);
        break;
      }
      case GARPPermanence:
        if (nouveau != 0) Facade()->MettreSubstitutEnPermanence(nouveau, AZonePossible.Domaine);
        break;
      case GARPAucune:
        break;
    }
    return nouveau;
  });
}

}  // namespace calvane
