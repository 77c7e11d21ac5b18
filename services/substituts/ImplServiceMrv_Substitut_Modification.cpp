// Changing a substitute on some of its weeks: the other weeks are split off first, and
// substitutes that differ only by their weeks are merged back (compaction).

#include <algorithm>
#include <map>

#include "foundation/base/BaseXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/InfosTransfertCours.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/interfaces/cours/ServiceRelationCoursEtiquette.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"

namespace calvane {

namespace {

// Changes substitutes on part of their weeks and keeps their number as low as it can. An edit of
// status, weighting or subject runs in a transaction: the weeks outside the request are split off
// into a new course, the remaining row is changed, and compaction then absorbs neighbours that
// have become identical. Splitting and compaction both rely on the links to the normal courses,
// which have to follow the weeks of the substitute.
bool EstSubstitutOuHistorique(TypeStatutCours AStatut) {
  return EstStatutSubstitut(AStatut) || AStatut == EnseignementHistorique;
}

// A course's resources kind by kind, and the subject of each of its teachers' rows.
struct TRessourcesEtMatieres {
  // The value counts the rows, so a course that holds a resource twice differs from one that holds
  // it once.
  std::map<std::pair<TypeGenreRessource, uint32_t>, int32_t> Ressources;
  std::map<uint32_t, uint32_t> MatieresDesProfs;
  bool operator==(const TRessourcesEtMatieres&) const = default;
};

// The weeks of the rows are left out of the result, since the courses compared during compaction
// sit on different weeks. Substitutes and history courses are read through all their rows, other
// courses through the rows that meet their domain.
TRessourcesEtMatieres RessourcesEtMatieresDeCours(TXiRelationCoursRessource& ARelations,
                                                  const TypeCours& ACours, uint32_t ANumero) {
  TRessourcesEtMatieres resultat;
  const bool toutes = EstSubstitutOuHistorique(ACours.StatutCours);
  for (uint32_t relation :
       toutes ? ARelations.NumerosDeCours(ANumero)
              : ARelations.NumerosDeCoursDansDomaine(ANumero, ACours.DomaineCours)) {
    const TypeRelationCoursRessource& ligne = ARelations.Donnees(relation);
    ++resultat.Ressources[{ligne.GenreRessource, ligne.NumeroRessource}];
    if (ligne.GenreRessource == Professeur)
      resultat.MatieresDesProfs[ligne.NumeroRessource] = ligne.NumeroMatiere;
  }
  return resultat;
}

// Gives the rights attached to a course in a form that can be compared. Each right is packed into
// one number: kind 1, target kind 2 and target 5 give 0x01020005. Sorting makes the result
// independent of the order of the rows, and a base without the table gives an empty list.
std::vector<uint32_t> DroitsDeCours(TBaseXi& ABase, uint32_t ACours) {
  std::vector<uint32_t> droits;
  auto* precisions = TableDeBaseSiPresente<TXiPrecisionDroit>(ABase);
  if (!precisions) return droits;
  for (uint32_t numero : precisions->PrecisionsDuCours(ACours)) {
    const TypePrecisionDroit& droit = precisions->Donnees(numero);
    droits.push_back(static_cast<uint32_t>(droit.Genre) << 24 ^
                     static_cast<uint32_t>(droit.Pour.Genre) << 16 ^ droit.Pour.NumeroPour);
  }
  std::sort(droits.begin(), droits.end());
  return droits;
}

}  // namespace

// Sets the weeks of a substitute or history course and makes its resource rows, links, tags and
// homework entries follow. An empty domain is refused, so this is not a way to delete the course.
void TServiceSubstitutDirect::ModifierDomaineSubstitut(uint32_t ANoSubstitut,
                                                       const TypeDomaine& ADomaine) {
  TypeCours cours;
  LireCours(ANoSubstitut, cours);
  if (!EstSubstitutOuHistorique(cours.StatutCours))
    throw EArgumentInvalide("Erreur Substituts : impossible de modifier un cours normal");
  if (ADomaine.EstVide())
    throw EArgumentInvalide("Erreur Substituts : modification de domaine impossible");
  // The old weeks have to be kept before the row is overwritten: the weeks left and the links to
  // adjust are both worked out from them.
  const TypeDomaine ancien = cours.DomaineCours;
  const TypeDomaine quittees = ancien - ADomaine;
  cours.DomaineCours = ADomaine;
  cours.DomainePotentiel = ADomaine;
  EnTransactionCours([&] {
    // Read while the resource rows still hold the weeks left: the detached entries keep the
    // lesson they were written for.
    if (!quittees.EstVide()) DetacherCahiersDeTexte(ANoSubstitut, quittees);
    SupprimerEtiquettesDeSemaines(ANoSubstitut, quittees);
    DoModifierCours(ANoSubstitut, cours);
    for (uint32_t relation : Relations().NumerosDeCours(ANoSubstitut)) {
      TypeRelationCoursRessource ligne = Relations().Donnees(relation);
      // Rows already on the right weeks are not written again.
      if (ligne.DomaineRelation == ADomaine) continue;
      ligne.DomaineRelation = ADomaine;
      DoModifierRelationCoursRessource(relation, ligne);
    }
    // A link is moved if it covered exactly the old weeks. From 3 to 5 changed to 4 to 6, week 3
    // is taken out and week 6 added, which gives 4 to 6; a link on 3 and 4 alone stays as it is.
    // Links of a one-week substitute are not touched here, and CompacterSubstitut sets them itself
    // afterwards.
    if (cours.StatutCours == EnseignementHistorique || ancien.NombreSemaines() > 1) {
      auto& liens = LiensSubstitution();
      for (uint32_t lien : liens.RelationsDeCoursSubstitut(ANoSubstitut)) {
        const TypeDomaine domaine = liens.Donnees(lien).Domaine;
        if (domaine != ancien) continue;
        ModifierDomaineLien(lien, (domaine - (ancien - ADomaine)) + (ADomaine - ancien));
      }
    }
    // A history course stands for its normal course: what replaced or cancelled it on the
    // weeks it no longer holds goes with them.
    if (cours.StatutCours == EnseignementHistorique && !quittees.EstVide())
      EnleverAmenagementsHistorique(ANoSubstitut, quittees);
    CorrigerMemosDeCours(ANoSubstitut);
  });
}

void TServiceSubstitutDirect::EnleverAmenagementsHistorique(uint32_t AHistorique,
                                                            const TypeDomaine& ASemaines) {
  if (ListeProxies().ProxyRecense(IServiceRelationCoursSubstitut::IID))
    ListeProxies().GetProxyParInterface<IServiceRelationCoursSubstitut>()->EnleverSubstituts(
        AHistorique, ASemaines, 0);
  const std::vector<uint32_t> annulations =
      Annulations().AnnulationsDeCoursDansDomaine(AHistorique, ASemaines);
  if (annulations.empty()) return;
  const TRef<IServiceAnnulationCoursDirect> direct =
      ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies());
  // The list was taken before the loop, and changing one cancellation may remove another, hence
  // the test.
  for (uint32_t annulation : annulations)
    if (Annulations().ArticleExiste(annulation))
      direct->ModifierDomaine(annulation, ASemaines, TypeDomaine());
}

void TServiceSubstitutDirect::SupprimerEtiquettesDeSemaines(uint32_t ACours,
                                                            const TypeDomaine& ASemaines) {
  auto* etiquettes = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(Base());
  // Without weeks, without the tag table or without a registered tag service there is nothing to
  // do, and the call is silently ignored.
  if (!etiquettes || ASemaines.EstVide() ||
      !ListeProxies().ProxyRecense(IServiceRelationCoursEtiquette::IID))
    return;
  const std::vector<uint32_t> relations = etiquettes->RelationsDeCoursSurDomaine(ACours, ASemaines);
  if (!relations.empty())
    ListeProxies().GetProxyParInterface<IServiceRelationCoursEtiquette>()->SupprimerTableau(
        relations, OOT_AnnulerSiErreur);
}

// Moves ADomaineInchange to a new course, whose number is returned, while ANoSubstitut keeps its
// number and the other weeks. A substitute on 10 to 13 split with 12 and 13 stays on 10 and 11. No
// transaction is opened here; the edits in this file that split a course open their own
// beforehand. The result is 0 if the course could not be created, and nothing has been moved then.
uint32_t TServiceSubstitutDirect::FractionnerSubstitutNumero(
    uint32_t ANoSubstitut, const TypeDomaine& ADomaineInchange,
    uint32_t ACoursNormalPartieFractionnee) {
  if (ADomaineInchange.EstVide()) throw EArgumentInvalide("Fractionnement doit laisser un résidu");
  TypeCours substitut;
  LireCours(ANoSubstitut, substitut);
  if (!EstSubstitutOuHistorique(substitut.StatutCours)) throw EArgumentInvalide("Pas un substitut");
  // The weeks must be a strict part of the substitute's own, so that neither course ends up empty.
  if (!(ADomaineInchange <= substitut.DomaineCours) || ADomaineInchange == substitut.DomaineCours)
    throw EArgumentInvalide("Fractionnement substitut: mauvais domaine");
  if (substitut.Place >= PlacesParSemaine())
    throw EArgumentInvalide("Fractionnement sur substitut local tmp");
  // Read before any week is withdrawn, because the withdrawal below may alter the links.
  const std::vector<uint32_t> normaux = LiensSubstitution().CoursNormauxDeSubstitut(ANoSubstitut);
  TypeCours nouveau = substitut;
  // The copy must not pass for the original, so its identifier and its parent course are cleared.
  nouveau.Ident = 0;
  nouveau.NumeroCoursPere = 0;
  nouveau.DomaineCours = ADomaineInchange;
  nouveau.DomainePotentiel = ADomaineInchange;
  const uint32_t numero = DoCreerCours(nouveau);
  if (numero == 0) return 0;
  Facade()->TransfererRelationsCoursRessource(ANoSubstitut, numero, ADomaineInchange,
                                              ADomaineInchange, false);
  // The split weeks' memos, tags and homework entries go with them to the new course.
  if (TBaseXiMrv* base = BaseMrv()) {
    TInfosTransfertCours infos(*base, ListeProxies(), ACoursNormalPartieFractionnee);
    infos.AjouterInfos(ANoSubstitut, ADomaineInchange, 0, true);
    infos.EffectuerTransfert(numero, ADomaineInchange);
  }
  // The weeks leave the old course once its resources, memos and tags have been carried over;
  // withdrawn earlier, they would no longer be there to copy from.
  EnleverDomaineSubstitut(ANoSubstitut, ADomaineInchange, 0, cForcerSemainesMemeVerrouillees);
  // A new history course receives no link. Otherwise the new course is linked to the normal course
  // given or, when that is 0, to each one the substitute stood for.
  if (substitut.StatutCours != EnseignementHistorique) {
    if (ACoursNormalPartieFractionnee != 0)
      LierSubstitut(ACoursNormalPartieFractionnee, numero, ADomaineInchange);
    else
      for (uint32_t normal : normaux) LierSubstitut(normal, numero, ADomaineInchange);
  }
  return numero;
}

// Leaves the substitute on ADomaine by moving its other weeks to a new course. A substitute on 5
// to 8 asked for 6 and 7 loses 5 and 8. Nothing is split when no other week exists or when the two
// domains share none, both being cases that FractionnerSubstitutNumero would refuse.
void TServiceSubstitutDirect::GarderSeulementDomaine(uint32_t ASubstitut,
                                                     const TypeDomaine& ADomaine) {
  const TypeDomaine autres = Cours().Donnees(ASubstitut).DomaineCours - ADomaine;
  if (!autres.EstVide() && autres != Cours().Donnees(ASubstitut).DomaineCours)
    FractionnerSubstitutNumero(ASubstitut, autres, 0);
}

void TServiceSubstitutDirect::PermanenceSubstitut(uint32_t ANoSubstitut,
                                                  const TypeDomaine& ADomaine,
                                                  bool ADomaineAAjouter) {
  TypeCours substitut;
  LireCours(ANoSubstitut, substitut);
  if (!EstStatutSubstitut(substitut.StatutCours))
    throw EArgumentInvalide("Erreur : impossible de mettre en permanence un cours annuel");
  EnTransactionCours([&] {
    GarderSeulementDomaine(ANoSubstitut, ADomaine);
    // The row is read again after the split: writing back the copy made above would restore the
    // weeks that have just left.
    TypeCours ligne = Cours().Donnees(ANoSubstitut);
    // False turns the course back into a plain replacement, so the same method sets and lifts the
    // status.
    ligne.StatutCours = ADomaineAAjouter ? EnseignementPermanence : EnseignementRemplacement;
    DoModifierCours(ANoSubstitut, ligne);
    CompacterSubstitut(ANoSubstitut);
  });
}

void TServiceSubstitutDirect::ModifierPonderationSubstitut(uint32_t ANoSubstitut,
                                                           uint32_t APonderation,
                                                           const TypeDomaine& ADomaine) {
  TypeCours substitut;
  LireCours(ANoSubstitut, substitut);
  if (!EstStatutSubstitut(substitut.StatutCours) ||
      !TableDeBase<TXiPonderation>(Base()).ArticleExiste(APonderation))
    throw EArgumentInvalide("");
  EnTransactionCours([&] {
    GarderSeulementDomaine(ANoSubstitut, ADomaine);
    // Taken after the split for the same reason as in PermanenceSubstitut, the domain having
    // possibly shrunk.
    TypeCours ligne = Cours().Donnees(ANoSubstitut);
    ligne.NumeroPonderation = APonderation;
    DoModifierCours(ANoSubstitut, ligne);
    CompacterSubstitut(ANoSubstitut);
  });
}

void TServiceSubstitutDirect::ModifierMatiereSubstitut(uint32_t ANoCoursModele, uint32_t AMatiere,
                                                       uint32_t APourProf,
                                                       const TypeDomaine& ADomaine,
                                                       uint32_t& ACoursResultat) {
  // Cleared first and filled in last, so a caller that catches an exception finds 0 and not a
  // half-changed course.
  ACoursResultat = 0;
  Cours().VerifierArticleExiste(ANoCoursModele, false);
  auto& matieres = TableDeBase<TXiMatiere>(Base());
  matieres.VerifierArticleExiste(AMatiere, false);
  if (APourProf != 0) TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(APourProf, false);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  EnTransactionCours([&] {
    const TypeCours modele = Cours().Donnees(ANoCoursModele);
    uint32_t resultat = ANoCoursModele;
    // A normal course is not edited: a substitute is created on the weeks asked, without forcing,
    // and receives the subject. A course that is already a substitute is cut down to those weeks
    // and keeps its number.
    if (!EstStatutNormal(modele.StatutCours)) {
      GarderSeulementDomaine(resultat, ADomaine);
    } else {
      resultat = CreerSubstitutPlace(ANoCoursModele, ADomaine, ADomaine,
                                     Cours().PlaceReelle(modele), modele.Duree, cForcerNon,
                                     TypeDomaine(), cRolePourSubstitut, true);
      if (resultat == 0) throw EOperationNonApplicable("Création du substitut impossible");
    }
    const uint32_t lienProf =
        APourProf != 0 ? relations.RelationDeCoursEtRessource(resultat, Professeur, APourProf) : 0;
    // Teachers whose rows miss the weeks asked do not count.
    size_t profs = 0;
    for (uint32_t numero : relations.NumerosDeCoursEtGenre(resultat, Professeur))
      if (!relations.Donnees(numero).DomaineRelation.EstDisjoint(ADomaine)) ++profs;
    // With several teachers the subject goes on the row of the one named, which leaves the others
    // with theirs. With one teacher, or when none is named, it goes on the course itself.
    if (APourProf != 0 && profs > 1) {
      if (lienProf != 0) {
        TypeRelationCoursRessource relation = relations.Donnees(lienProf);
        relation.NumeroMatiere = AMatiere;
        DoModifierRelationCoursRessource(lienProf, relation);
      }
    } else {
      TypeCours ligne = Cours().Donnees(resultat);
      ligne.NumeroMatiere = AMatiere;
      DoModifierCours(resultat, ligne);
      if (lienProf != 0) {
        // The teacher's row no longer carries a subject of its own.
        TypeRelationCoursRessource relation = relations.Donnees(lienProf);
        relation.NumeroMatiere = matieres.MatiereVide();
        DoModifierRelationCoursRessource(lienProf, relation);
      }
    }
    // The neighbours join it; it keeps its number.
    CompacterSubstitut(resultat);
    ACoursResultat = resultat;
  });
}

// Tells whether the links cover the substitute exactly. On weeks 3 to 6, links on 3 and 4 and on 5
// and 6 add up to the domain and pass, while a link on 3 and 4 alone fails. A substitute without
// links passes.
bool TServiceSubstitutDirect::EstCoherent(uint32_t ASubstitut) {
  auto& liens = LiensSubstitution();
  TypeDomaine lies;
  for (uint32_t lien : liens.RelationsDeCoursSubstitut(ASubstitut))
    lies = lies + liens.Donnees(lien).Domaine;
  return lies.EstVide() || lies == Cours().Donnees(ASubstitut).DomaineCours;
}

// Only the candidate's coherence is tested here, as CompacterSubstitut has already checked the
// other course. Places are compared through PlaceReelle and not by the raw field.
bool TServiceSubstitutDirect::SubstitutsCompactables(uint32_t ASubstitut, uint32_t ACandidat) {
  const TypeCours& s = Cours().Donnees(ASubstitut);
  const TypeCours& c = Cours().Donnees(ACandidat);
  return c.NumeroMatiere == s.NumeroMatiere && Cours().PlaceReelle(c) == Cours().PlaceReelle(s) &&
         c.Duree == s.Duree && c.StatutCours == s.StatutCours &&
         c.NumeroPonderation == s.NumeroPonderation && c.CoEnseignement == s.CoEnseignement &&
         EstCoherent(ACandidat) &&
         RessourcesEtMatieresDeCours(Relations(), s, ASubstitut) ==
             RessourcesEtMatieresDeCours(Relations(), c, ACandidat);
}

// Absorbs into ANoSubstitut the substitutes that differ from it by their weeks alone, and keeps
// its number. It gives up without error when compaction is locked, when the course is temporary or
// incoherent, or when it stands for several normal courses.
void TServiceSubstitutDirect::CompacterSubstitut(uint32_t ANoSubstitut) {
  auto* compteurs = CompteursVerrouillagesMorvex(Base());
  if (compteurs && compteurs->PourCompactageCours().EstVerrouille()) return;
  TVerrouMaj verrou(*this);
  IncrementerCompteurCompactage(1);
  // The destructor lowers the counter on each way out, early returns and exceptions included.
  struct TLiberation {
    TServiceSubstitutDirect& Service;
    ~TLiberation() { Service.IncrementerCompteurCompactage(-1); }
  } liberation{*this};
  TypeCours substitut;
  LireCours(ANoSubstitut, substitut);
  if (!EstSubstitutOuHistorique(substitut.StatutCours)) throw EArgumentInvalide("");
  if ((BaseMrv() && EstCoursTemporaire(*BaseMrv(), ANoSubstitut)) || !EstCoherent(ANoSubstitut))
    return;
  auto& liens = LiensSubstitution();
  const std::vector<uint32_t> normaux = liens.CoursNormauxDeSubstitut(ANoSubstitut);
  if (normaux.size() > 1) return;
  std::vector<uint32_t> candidats;
  // With one normal course, the candidates are its other substitutes. Without any, they are the
  // courses of the listed statuses that have no link either.
  if (normaux.size() == 1) {
    candidats = liens.SubstitutsDeCours(normaux.front());
  } else {
    for (uint32_t numero :
         Cours().NumerosCoursDeStatuts({EnseignementRemplacement, EnseignementAnnule,
                                        EnseignementPermanence, EnseignementHistorique}))
      if (liens.RelationsDeCoursSubstitut(numero).empty()) candidats.push_back(numero);
  }
  const std::vector<uint32_t> droits = DroitsDeCours(Base(), ANoSubstitut);
  TypeDomaine cible = substitut.DomaineCours;
  for (uint32_t candidat : candidats) {
    if (candidat == ANoSubstitut || !CoursExiste(candidat)) continue;
    // Overlap is tested against the growing target, not the starting weeks. From week 4, a
    // candidate on 5 is absorbed, and a later one on 5 and 6 then overlaps and stays apart.
    const TypeDomaine semaines = Cours().Donnees(candidat).DomaineCours;
    // A candidate standing for other courses too would lose those links.
    if (!semaines.EstDisjoint(cible) || liens.CoursNormauxDeSubstitut(candidat) != normaux ||
        !SubstitutsCompactables(ANoSubstitut, candidat) ||
        DroitsDeCours(Base(), candidat) != droits)
      continue;
    cible = cible + semaines;
    // The candidate goes before its weeks are added below, so the two courses do not hold the same
    // weeks side by side.
    SupprimerSubstitut(candidat, ANoSubstitut, true);
  }
  // An unchanged target means nothing was absorbed, and no row is written.
  if (cible == substitut.DomaineCours) return;
  ModifierDomaineSubstitut(ANoSubstitut, cible);
  // ModifierDomaineSubstitut skips some links, such as those of a one-week substitute. Setting
  // each link to the full target here keeps the substitute coherent for the next compaction.
  for (uint32_t lien : liens.RelationsDeCoursSubstitut(ANoSubstitut))
    ModifierDomaineLien(lien, cible);
}

void TServiceSubstitutDirect::CompacterTousSubstituts(bool ASeulementLiesANormaux) {
  std::vector<uint32_t> liste;
  if (ASeulementLiesANormaux)
    liste = LiensSubstitution().TousLesSubstituts().Items();
  else
    liste = Cours().NumerosCoursDeStatuts({EnseignementRemplacement, EnseignementAnnule,
                                           EnseignementPermanence, EnseignementHistorique});
  // The list is fixed before the loop, and each compaction may delete courses that come later in
  // it.
  for (uint32_t numero : liste)
    if (CoursExiste(numero)) CompacterSubstitut(numero);
}

}  // namespace calvane
