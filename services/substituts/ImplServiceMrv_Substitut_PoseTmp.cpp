// Placing a substitute described by model records: a temporary course is built from them,
// room is made for it, and a course of the base is created in its image.

#include <exception>

#include "foundation/base/BaseXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/cours/ServiceCoursLocal.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"

namespace calvane {

// The reference points into the record itself, so a caller can fill the list through it, and it is
// valid only as long as the record lives. Salle, and a genre without a case of its own, end in
// ModelesSalle.
TypeModelesRCRTmpDUnGenre& TypeRecModelesRCRTmp::DuGenre(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Professeur:
      return ModelesProfesseur;
    case Groupe:
      return ModelesGroupe;
    case Classe:
      return ModelesClasse;
    case PartieDivision:
      return ModelesPartieDivision;
    case Salle:
      break;
  }
  return ModelesSalle;
}

// The course row is created first, since its number is needed to attach the resources. The number
// returned is that of a temporary course which the caller has to release, as
// PoserModeleSubstitutTmp does on both of its exits.
uint32_t TServiceSubstitutDirect::CreerSubstitutTmpSurModele(
    const TypeModeleSubstitutTmp& AModele, const TypeRecModelesRCRTmp& AModeleRCRs) {
  TypeCours temporaire = Cours().NouvelArticle();
  temporaire.StatutCours = AModele.StatutCours;
  temporaire.Duree = AModele.Duree;
  temporaire.NumeroMatiere = AModele.NumeroMatiere;
  temporaire.NumeroSite = AModele.NumeroSite;
  temporaire.NumeroPonderation = AModele.NumeroPonderation;
  // The placed course keeps the model's modality and co-teaching.
  temporaire.NumeroModalite = AModele.NumeroModalite;
  temporaire.CoEnseignement = AModele.CoEnseignement;
  temporaire.DomaineAppel = AModele.DomaineAppel;
  temporaire.DomaineAppelSaisieProf = AModele.DomaineAppelSaisieProf;
  temporaire.IdentifiantCours = AModele.IdentifiantCours;
  // The number of places in a week is one past the last valid place, so the row holds no usable
  // place while its state is APoser. DoPoserSubstitutTmp sets the real one on the course it
  // creates.
  temporaire.Place = PlacesParSemaine();
  temporaire.Periode = SemaineAB;
  temporaire.ChoixSemaine = {S1, S2};
  temporaire.DomaineCours = AModele.Domaine;
  // Both domains start equal. The potential one is what DoPoserSubstitutTmp checks against locked
  // weeks and resources, makes room for and finally gives to the placed course.
  temporaire.DomainePotentiel = AModele.Domaine;
  temporaire.Etat = APoser;
  const uint32_t numero =
      ServiceDirectDeFacade<IServiceCoursLocal>(ListeProxies())->DoCreerCoursLocal(temporaire);
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  for (TypeGenreRessource genre : {Professeur, Groupe, calvane::Classe, PartieDivision, Salle})
    for (const TypeModeleRCRTmp& modele : AModeleRCRs.DuGenre(genre))
      CreerRelationTemporaireDe(base, numero, modele.NumeroRessource, genre,
                                modele.DomaineRelation);
  return numero;
}

uint32_t TServiceSubstitutDirect::PoserModeleSubstitutTmp(
    const TypeModeleSubstitutTmp& AModeleSubstitut, const TypeRecModelesRCRTmp& AModeleRCRs,
    const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour, uint32_t& ANoCoursRef,
    uint32_t APlace, const TypeDomaine& ADomaineRemplace, bool AAutoriserEnleverDerniereRessource,
    TypeForcageSubstitut AForcer, const TypeDomaine& AReannulationImmediate) {
  // Both argument checks run before the temporary course exists, so a refusal here leaves nothing
  // to release.
  if (!EstStatutSubstitut(AModeleSubstitut.StatutCours) &&
      AModeleSubstitut.StatutCours != EnseignementHistorique)
    throw EArgumentInvalide("Seul un substitut ou historique tmp peut être placé ainsi");
  if (AModeleSubstitut.StatutCours != EnseignementHistorique && !AReannulationImmediate.EstVide())
    throw EArgumentInvalide("Réannulation immédiate : réservée aux cours historiques");
  const uint32_t temporaire = CreerSubstitutTmpSurModele(AModeleSubstitut, AModeleRCRs);
  uint32_t resultat = 0;
  // The temporary course is released on success and on failure alike, and only after the placing
  // has ended, because its resources and rights are read from it until then.
  try {
    resultat = EnTransactionCours([&] {
      auto* droits = TableDeBaseSiPresente<TXiPrecisionDroit>(Base());
      const TypeModelePrecisionsDroitsTmp* listes[] = {
          &APrecisionsDroitPour.ModelesGroupeUtilisateur, &APrecisionsDroitPour.ModelesUtilisateur,
          &APrecisionsDroitPour.ModelesProfilProfesseur, &APrecisionsDroitPour.ModelesProfesseur};
      for (const TypeModelePrecisionsDroitsTmp* liste : listes)
        for (const TypeModelePrecisionDroitTmp& modele : *liste) {
          if (!droits) break;
          TypePrecisionDroit droit;
          // Asked for again on each row, after the previous right has been created, so that two
          // rights do not receive the same temporary number.
          droit.Ident = PremierIdentTemporaireLibre(*droits);
          droit.Genre = modele.GenreDroit;
          droit.Pour = {modele.GenrePour, modele.NumeroPour};
          // Aiming the right at the temporary course is what lets CopierPrecisionsDroit find it
          // again through that course's number.
          droit.Sur = {GPDS_Cours, temporaire};
          // The qualified name calls this base-class Creer itself, with no virtual dispatch to an
          // override.
          droits->TCustomXi::Creer(&droit);
        }
      return DoPoserSubstitutTmp(temporaire, ANoCoursRef, AReannulationImmediate, AForcer,
                                 AAutoriserEnleverDerniereRessource, APlace, ADomaineRemplace);
    });
  } catch (...) {
    Facade()->LibererSubstitutTmp(temporaire);
    throw;
  }
  Facade()->LibererSubstitutTmp(temporaire);
  return resultat;
}

// The temporary course's rights are local rows; the placed course's are made by their service.
void TServiceSubstitutDirect::CopierPrecisionsDroit(uint32_t ATemporaire, uint32_t ASubstitut) {
  auto* droits = TableDeBaseSiPresente<TXiPrecisionDroit>(Base());
  if (!droits) return;
  const std::vector<uint32_t> numeros = droits->PrecisionsDuCours(ATemporaire);
  // Leaving here means the rights service has to be registered only when there is something to
  // copy.
  if (numeros.empty()) return;
  if (!ListeProxies().ProxyRecense(IServicePrecisionDroit::IID))
    throw Exception("Service non recensé " + IServicePrecisionDroit::IID.Texte());
  const TRef<IServicePrecisionDroit> service =
      ListeProxies().GetProxyParInterface<IServicePrecisionDroit>();
  for (const uint32_t numero : numeros) {
    const TypePrecisionDroit droit = droits->Donnees(numero);
    uint32_t cree = 0;
    // Genre, beneficiary and kind of target are kept; only the target's number changes, from the
    // temporary course to the placed one.
    service->Creer(droit.Genre, droit.Pour, {droit.Sur.Genre, ASubstitut}, cree);
  }
}

// Refusals that need no change are thrown before the transaction opens. A result of 0 means that
// the creation itself was refused and the room made for it rolled back; other failures are thrown.
// ANoCoursRef is an output too: it becomes 0 when the course it names disappears on the way.
uint32_t TServiceSubstitutDirect::DoPoserSubstitutTmp(uint32_t ATemporaire, uint32_t& ANoCoursRef,
                                                      const TypeDomaine& AReannulationImmediate,
                                                      TypeForcageSubstitut AForcer,
                                                      bool AAutoriserEnleverDerniereRessource,
                                                      uint32_t APlace,
                                                      const TypeDomaine& ADomaineRemplace) {
  TypeCours temporaire;
  LireCours(ATemporaire, temporaire);
  // A reference of 0 marks a substitute that stands for no course, and only such a one may come
  // with no weeks to replace.
  if (ADomaineRemplace.EstVide() && ANoCoursRef != 0)
    throw EArgumentInvalide(
        "Un substitut non exceptionnel doit avoir un domaine de remplacement non vide");
  const bool historique = temporaire.StatutCours == EnseignementHistorique;
  TypeDomaine remplace = ADomaineRemplace;
  if (AForcer != cForcerSemainesMemeVerrouillees) {
    const TypeDomaine verrouillees = SemainesVerrouillees();
    // Locked weeks are taken out of the replaced weeks, not out of the substitute's own. With
    // weeks 10 to 12 in both and 11 locked, remplace becomes 10 and 12; the check on
    // DomainePotentiel then still refuses a substitute, while a historic course goes on.
    remplace = ADomaineRemplace - verrouillees;
    if (remplace.EstVide() && ANoCoursRef != 0)
      throw EDomaineRefusePourCours("Le domaine de remplacement est verrouillé, il faut forcer");
    if (!historique && !temporaire.DomainePotentiel.EstDisjoint(verrouillees))
      throw EDomaineVerrouilleSubstitut(
          "Un substitut ne peut être placé sur une semaine verrouillée");
  }
  if (APlace >= PlacesParSemaine())
    throw EArgumentInvalide("Placement substitut sur place invalide");
  if (!EstStatutSubstitut(temporaire.StatutCours) && !historique)
    throw EArgumentInvalide("Seul un substitut ou historique tmp peut être placé ainsi");
  if (!AAutoriserEnleverDerniereRessource) {
    TypeDomaine couvertes;
    // A week is covered as soon as one resource of whatever genre is there. Resources on weeks 3
    // and 4 do not cover a course of weeks 3 to 5, so it is refused.
    for (uint32_t relation : Relations().NumerosDeCours(ATemporaire))
      couvertes = couvertes + Relations().Donnees(relation).DomaineRelation;
    if (!(temporaire.DomainePotentiel <= couvertes))
      throw EDomaineRefusePourCours("Le cours a des semaines sans ressource");
  }
  uint32_t normal = 0;
  TypeDomaine annulees;
  Facade()->RemplacementCoursRefEnAnnulationCoursNormal(ANoCoursRef, remplace, normal, annulees);
  if (normal != 0 && !historique && !(annulees <= Cours().Donnees(normal).DomaineCours))
    throw EErreurPoseSubstitutHorsDomaineCours(
        "On ne peut substituer un cours normal en dehors de son domaine cours");

  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  try {
    // Being local to the try block, this object is destroyed before the outer handler rolls back.
    TVerrouMaj verrou(*this);
    // Weeks that are to be cancelled again at once need no room: with potential weeks 5 to 8 and
    // week 6 in AReannulationImmediate, room is made in 5, 7 and 8 only.
    FairePlaceSubstitut(ATemporaire, temporaire.DomainePotentiel - AReannulationImmediate, APlace,
                        temporaire.Duree, AForcer, ANoCoursRef, remplace, false, false);
    // Making room can remove the reference course itself. The number is cleared so that the caller
    // is not left with a dead one, and tested again after CompacterSubstitut for the same reason.
    if (ANoCoursRef != 0 && !CoursExiste(ANoCoursRef)) ANoCoursRef = 0;
    // The new course starts as a copy of the temporary row, but without its number, identifier and
    // father, and with its potential weeks as its actual ones.
    TypeCours nouveau = Cours().Donnees(ATemporaire);
    nouveau.Ident = 0;
    nouveau.Place = APlace;
    nouveau.Etat = Pose;
    nouveau.DomaineCours = nouveau.DomainePotentiel;
    nouveau.IdentifiantCours = 0;
    nouveau.NumeroCoursPere = 0;
    uint32_t substitut = 0;
    try {
      substitut = DoCreerCours(nouveau);
    } catch (const EExceptionSerialisable&) {
      // A refusal of the creation: the room made for it is undone too.
      if (transaction) transaction->Rollback();
      transaction.Reset();
      return 0u;
    }
    if (substitut == 0) throw EErreurAnormale("CreerSurModele a renvoyé 0 sans exception !");
    Facade()->TransfererRelationsCoursRessource(ATemporaire, substitut, TypeDomaine::Plein(),
                                                nouveau.DomainePotentiel, false);
    CopierPrecisionsDroit(ATemporaire, substitut);
    // Without a normal course behind the reference there is nothing to link, and the substitute
    // stands alone.
    if (normal != 0) LierSubstitut(normal, substitut, annulees);
    CompacterSubstitut(substitut);
    if (ANoCoursRef != 0 && !CoursExiste(ANoCoursRef)) ANoCoursRef = 0;
    MettreAJourAnnulationsPourFairePlace(remplace);
    if (transaction) transaction->Commit();
    return substitut;
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
}

}  // namespace calvane
