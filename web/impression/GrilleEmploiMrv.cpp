#include "web/impression/GrilleEmploiMrv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "printing/engine/ImpressionDessin.h"
#include "printing/grids/school/OptionsImprimableEmploiMrv.h"
#include "printing/grids/school/RenduCoursMRV.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/Requetes_Effectif.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/valeurs/Couleurs.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

namespace {

using GIE = TypeGenreRessourceImp;
using RCE = TRenduCoursMRV;

const TypeEnsembleStatut KStatutsEmploi{EnseignementNormal, EnseignementRemplacement,
                                        EnseignementAnnule, EnseignementPermanence,
                                        EnseignementHistorique};
const TypeCausesAnnulationCours KToutesCauses{cacAbsence,         cacManuelle,  cacPourFairePlace,
                                              cacTemporaire,      cacSubstitut, cacSessionConseil,
                                              cacConseilDeClasse, cacHistorique};

TypeDomaine SemaineSeule(int32_t ASemaine) {
  TypeDomaine domaine;
  if (ASemaine >= 1 && ASemaine <= KDerniereSemaineEmploi) domaine.AjouterSemaine(ASemaine);
  return domaine;
}

// A number as the general float format writes it: no trailing zero.
std::string TexteNombre(double AValeur) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.15g", AValeur);
  return texte;
}

}  // namespace

TCoordsUtilesEmploiMrv::TCoordsUtilesEmploiMrv(TBaseXiMrv& ABase, TypeDomaine ADomaine,
                                               int32_t APlacesParJour)
    : TCoordsUtilesGrille(APlacesParJour), FBase(ABase), FDomaine(std::move(ADomaine)) {}

std::vector<int32_t> TCoordsUtilesEmploiMrv::GetTranchesPossibles(
    const TOptionsImprimableGrille& AOptions) {
  const auto* emploi = dynamic_cast<const TOptionsImprimableEmploiMrv*>(&AOptions);
  if (emploi && emploi->FEstZAVParSemaine && emploi->FEstUneTrancheParSemaine) {
    std::vector<int32_t> semaines;
    for (int32_t semaine = 1; semaine <= KDerniereSemaineEmploi; ++semaine)
      if (FDomaine.Contient(semaine)) semaines.push_back(semaine);
    return semaines;
  }
  return AOptions.FRenduGrille->FJoursUtiles;
}

std::string TCoordsUtilesEmploiMrv::GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace,
                                                      bool AForcer) {
  // Unforced, only start labels are printed: an end time is the next start time.
  if (ALibelleDeFin && !AForcer) return {};
  const auto parJour =
      static_cast<uint32_t>(ParametresDeBase<TParametresGrille>(FBase).GetPlacesParJour());
  const uint32_t place = parJour > 0 ? APlace % parJour : APlace;
  std::string libelle = TableDeBase<TXiLibelleHoraire>(FBase).GetStrHeure(
      ALibelleDeFin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut, place);
  std::replace(libelle.begin(), libelle.end(), ':', 'h');
  return libelle;
}

std::string TCoordsUtilesEmploiMrv::TexteJour(uint32_t AJour, bool ANomLong) {
  return ParametresDeBase<TParametresGrille>(FBase).NomJourGrille(static_cast<int32_t>(AJour),
                                                                  ANomLong);
}

struct TCoursDansGrilleEmploiParSemaineMrv::TRequetes {
  explicit TRequetes(TBaseXiMrv& ABase)
      : Annee(ParametresDeBase<TParametresAnnee>(ABase)),
        Grille(ParametresDeBase<TParametresGrille>(ABase)),
        Cours(TableDeBase<TXiCours>(ABase)),
        Liens(TableDeBase<TXiRelationCoursRessource>(ABase)),
        Feries(TableDeBase<TXiJourFerie>(ABase)),
        Places(ABase.Requetes<TRequetesPlaces>()),
        Substituts(ABase.Requetes<TRequetesSubstituts>()),
        CoursDEleve(ABase.Requetes<TRequetesCoursDEleve>()),
        VisuProfesseurs(ABase.Requetes<TRequetesVisuProfesseur>()),
        Etiquettes(ABase.Requetes<TRequetesVisuEtiquetteCours>()) {}

  TParametresAnnee& Annee;
  TParametresGrille& Grille;
  TXiCours& Cours;
  TXiRelationCoursRessource& Liens;
  TXiJourFerie& Feries;
  TRequetesPlaces* Places;
  TRequetesSubstituts* Substituts;
  TRequetesCoursDEleve* CoursDEleve;
  TRequetesVisuProfesseur* VisuProfesseurs;
  TRequetesVisuEtiquetteCours* Etiquettes;
};

TCoursDansGrilleEmploiParSemaineMrv::TCoursDansGrilleEmploiParSemaineMrv(
    TBaseXiMrv& ABase, const TypeRessourceImp& ARessource, TypeDomaine ADomaine,
    const TOptionsImprimableEmploiMrv& AOptions)
    : FBase(ABase),
      FRessource(ARessource),
      FDomaine(std::move(ADomaine)),
      FOptions(AOptions),
      FRequetes(std::make_unique<TRequetes>(ABase)) {
  // With days as tranches the rows are the places of one day: the grid is not cut into days.
  const bool parSemaine = AOptions.FEstUneTrancheParSemaine;
  FCoordsUtiles = std::make_unique<TCoordsUtilesEmploiMrv>(
      ABase, parSemaine ? FDomaine : TypeDomaine(),
      parSemaine ? AOptions.FRenduGrille->FPlacesParJour : 0);
}

TCoursDansGrilleEmploiParSemaineMrv::~TCoursDansGrilleEmploiParSemaineMrv() = default;

TypeDomaine TCoursDansGrilleEmploiParSemaineMrv::DomaineCourant() const {
  const TypeCoursImp* cours = CoursCourant();
  if (FOptions.FEstUneTrancheParSemaine && cours) return SemaineSeule(cours->Tranche);
  return FDomaine;
}

TypeEnsembleCardinal TCoursDansGrilleEmploiParSemaineMrv::CoursCandidats(int32_t ASemaine) const {
  TRequetes& r = *FRequetes;
  TypeEnsembleCardinal candidats;
  if (FRessource.Genre == GIE::EleveImp) {
    if (r.CoursDEleve && r.Places) {
      const TDateTime lundi = r.Places->DateDuJourSemaine(0, ASemaine);
      candidats = r.CoursDEleve->CoursDEleveEntreDates(FRessource.Numero, lundi, lundi + 6, 0,
                                                       {Impose, Pose}, {}, KStatutsEmploi);
    }
    return candidats;
  }
  const TypeDomaine semaine = SemaineSeule(ASemaine);
  for (const TypeRessourceImp& liee :
       RessourcesComposantEmploi(FBase, FRessource, FOptions.FFiltreCours))
    for (uint32_t cours : r.Liens.CoursDeRessource(GenreRessourceDeGenreImp(liee.Genre),
                                                   liee.Numero, KStatutsEmploi, semaine, {}, false))
      candidats.Add(cours);
  return candidats;
}

bool TCoursDansGrilleEmploiParSemaineMrv::PasseTests(uint32_t ACours,
                                                     const TypeDomaine& ASemaines) const {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return false;
  const TypeEtatCours etat = r.Cours.EtatCours(ACours);
  const TypeCours& cours = r.Cours.Donnees(ACours);
  if ((etat != Impose && etat != Pose) || cours.Parente == CoursPere) return false;
  const TRenduGrille& rendu = *FOptions.FRenduGrille;
  const uint32_t parJour = std::max<uint32_t>(1, r.Grille.GetPlacesParJour());
  const uint32_t place = r.Cours.PlaceReelle(cours);
  const auto jour = static_cast<int32_t>(place / parJour);
  const auto dansJour = static_cast<int32_t>(place % parJour);
  if (!(rendu.FHeureDebut < dansJour + static_cast<int32_t>(cours.Duree) &&
        rendu.FHeureFin >= dansJour))
    return false;
  if (std::find(rendu.FJoursUtiles.begin(), rendu.FJoursUtiles.end(), jour) ==
      rendu.FJoursUtiles.end())
    return false;
  if ((cours.DomaineCours * ASemaines).EstVide()) return false;
  if (cours.StatutCours == EnseignementRemplacement || cours.StatutCours == EnseignementPermanence)
    return true;
  if (!r.Places || ASemaines.EstVide()) return true;
  const TDateTime date = std::floor(r.Places->DateDuJourSemaine(jour, ASemaines.PremiereSemaine()));
  return !(r.Feries.EstJourFerie(date) || date < std::floor(r.Annee.GetPremiereDate()) ||
           date > std::floor(r.Annee.GetDerniereDate()));
}

bool TCoursDansGrilleEmploiParSemaineMrv::EstAnnule(uint32_t ACours,
                                                    const TypeDomaine& ASemaines) const {
  return FRequetes->Substituts &&
         FRequetes->Substituts->EstAnnuleDansDomaine(ACours, ASemaines, KToutesCauses);
}

void TCoursDansGrilleEmploiParSemaineMrv::AjouterLigne(uint32_t ACours, uint32_t APlaceSemaine,
                                                       uint32_t ADuree, int32_t ASemaine,
                                                       uint32_t ALiaison, bool AAnnule) {
  const TRenduGrille& rendu = *FOptions.FRenduGrille;
  const uint32_t parJour = std::max<uint32_t>(1, FRequetes->Grille.GetPlacesParJour());
  const uint32_t jour = APlaceSemaine / parJour;
  auto debut = static_cast<int32_t>(APlaceSemaine % parJour);
  auto duree = std::min(static_cast<int32_t>(ADuree), rendu.FHeureFin + 1 - debut);
  if (debut < rendu.FHeureDebut) {
    duree -= rendu.FHeureDebut - debut;
    debut = rendu.FHeureDebut;
  }
  if (duree <= 0) return;
  TypeCoursImp ligne;
  ligne.NumeroCours = ACours;
  ligne.IdLiaison = ALiaison;
  ligne.Frequence = H;
  ligne.Duree = static_cast<uint32_t>(duree);
  // Overlapping courses of one week are ordered by their week.
  ligne.RangChrono = static_cast<uint32_t>(ASemaine);
  ligne.EstAnnule = AAnnule;
  if (FOptions.FEstUneTrancheParSemaine) {
    ligne.Tranche = ASemaine;
    ligne.Place = static_cast<uint32_t>(debut) + jour * parJour;
  } else {
    ligne.Tranche = static_cast<TypeTrancheImp>(jour);
    ligne.Place = static_cast<uint32_t>(debut);
  }
  FTableCoursImp.Ajouter(std::move(ligne));
}

void TCoursDansGrilleEmploiParSemaineMrv::InitialiserCours(
    const TOptionsImprimableGrille& /*AOptions*/, bool ASeulementPremierCours) {
  FParcoursPourTestExistance = ASeulementPremierCours;
  TRequetes& r = *FRequetes;
  const uint32_t parJour = std::max<uint32_t>(1, r.Grille.GetPlacesParJour());
  for (int32_t semaine = 1; semaine <= KDerniereSemaineEmploi; ++semaine) {
    if (!FDomaine.Contient(semaine)) continue;
    const TypeDomaine semaines =
        FOptions.FEstUneTrancheParSemaine ? SemaineSeule(semaine) : FDomaine;
    const TypeEnsembleCardinal candidats = CoursCandidats(semaine);
    FPlacement.assign(256, false);
    auto placesDe = [&](uint32_t ACours, auto&& AFaire) {
      const TypeCours& cours = r.Cours.Donnees(ACours);
      const uint32_t debut = r.Cours.PlaceReelle(cours);
      for (uint32_t place = debut; place < debut + cours.Duree; ++place) AFaire(place);
    };
    if (FOptions.FAvecCoursAnnules)
      for (uint32_t cours : candidats)
        if (PasseTests(cours, semaines) && !EstAnnule(cours, semaines))
          placesDe(cours, [&](uint32_t APlace) {
            if (APlace < FPlacement.size()) FPlacement[APlace] = true;
          });
    for (uint32_t numero : candidats) {
      if (!PasseTests(numero, semaines)) continue;
      const TypeCours& cours = r.Cours.Donnees(numero);
      const uint32_t debut = r.Cours.PlaceReelle(cours);
      if (!EstAnnule(numero, semaines)) {
        uint32_t liaison = 0;
        if (cours.StatutCours != EnseignementNormal && r.Substituts) {
          const TypeListeCardinalDomaine nominaux =
              r.Substituts->ChercherCoursNominaux(numero, semaines);
          if (nominaux.Count() > 0) liaison = nominaux[0].Numero;
        }
        AjouterLigne(numero, debut, cours.Duree, semaine, liaison, false);
        continue;
      }
      if (!FOptions.FAvecCoursAnnules) continue;
      // The places of the cancelled course that nothing covers, run by run.
      std::vector<bool> couvertes(256, false);
      const bool parRecouvrement = FOptions.FSaufRecouvrement || FOptions.FSaufRecouvrementPartiel;
      if (parRecouvrement) {
        couvertes = FPlacement;
      } else if (r.Substituts) {
        for (uint32_t substitut : r.Substituts->SubstitutsDeCours(numero, semaines, 0))
          if (candidats.Contains(substitut) && r.Cours.ArticleExiste(substitut))
            placesDe(substitut, [&](uint32_t APlace) {
              if (APlace < couvertes.size()) couvertes[APlace] = true;
            });
      }
      uint32_t debutSegment = debut;
      bool abandon = false;
      std::vector<std::pair<uint32_t, uint32_t>> segments;
      for (uint32_t place = debut; place < debut + cours.Duree; ++place) {
        const bool couverte = place < couvertes.size() && couvertes[place];
        if (couverte && FOptions.FSaufRecouvrementPartiel) {
          abandon = true;
          break;
        }
        if (couverte) {
          if (place > debutSegment) segments.emplace_back(debutSegment, place - debutSegment);
          debutSegment = place + 1;
        } else if (place / parJour != debutSegment / parJour) {
          segments.emplace_back(debutSegment, place - debutSegment);
          debutSegment = place;
        }
      }
      if (abandon) continue;
      if (debut + cours.Duree > debutSegment)
        segments.emplace_back(debutSegment, debut + cours.Duree - debutSegment);
      for (const auto& [place, duree] : segments)
        AjouterLigne(numero, place, duree, semaine, numero, true);
    }
  }
}

void TCoursDansGrilleEmploiParSemaineMrv::GetCouleursCoursCourant(
    const TOptionsImprimableGrille& /*AOptions*/, TColor& ACouleurFond, TColor& ACouleurTexte) {
  ACouleurFond = clWhite;
  ACouleurTexte = clBlack;
  const uint32_t numero = NumeroCoursCourant();
  if (numero == 0 || !FRequetes->Cours.ArticleExiste(numero)) return;
  auto& matieres = TableDeBase<TXiMatiere>(FBase);
  const uint32_t matiere = FRequetes->Cours.Donnees(numero).NumeroMatiere;
  if (!matieres.ArticleExiste(matiere)) return;
  const auto couleur = static_cast<TColor>(matieres.Donnees(matiere).CouleurMatiere);
  switch (FOptions.FCouleurCours) {
    case impCouleurFondMatiere:
      ACouleurFond = couleur;
      ACouleurTexte = CouleurTexteSurFond(couleur);
      break;
    case impCouleurTexteMatiere:
      ACouleurTexte = couleur;
      break;
    default:
      break;
  }
}

TypeInfosCoursImp TCoursDansGrilleEmploiParSemaineMrv::GenererContenu(
    const TOptionsImprimableGrille& /*AOptions*/) {
  TypeInfosCoursImp infos;
  const uint32_t numero = NumeroCoursCourant();
  TRequetes& r = *FRequetes;
  if (numero == 0 || !r.Cours.ArticleExiste(numero)) return infos;
  const TRenduCoursMRV& rendu = FOptions.RenduCoursMrv();
  const TypeCours& cours = r.Cours.Donnees(numero);
  const TypeDomaine semaines = cours.DomaineCours * DomaineCourant();
  const TypeEnsemblesRessources liees = r.Liens.RessourcesDeCoursParGenre(numero, semaines);
  // A piece of the same kind as the one before continues its line after the separator; the
  // pieces of the first element start lines.
  enum TypeGenrePiece : uint8_t {
    gpProfesseur,
    gpGroupe,
    gpClasse,
    gpPartie,
    gpSalle,
    gpSite,
    gpAutre
  };
  TypeGenrePiece precedent = gpAutre;
  bool premierElement = true;
  auto ajouter = [&](std::string_view ATexte, TFontStyles AStyle, TypeGenrePiece AGenre) {
    const std::string texte(SansBlancsVisu(ATexte));
    if (texte.empty()) return;
    TypePositionInfoCours position = impPosSuivantDuGenre;
    if (premierElement)
      position = impPosDebutLigne;
    else if (AGenre == gpAutre || AGenre != precedent)
      position = impPosPremierDuGenre;
    infos.push_back({texte, AStyle, position});
    precedent = AGenre;
  };
  for (const int32_t element : rendu.FOrdreContenu->Items()) {
    if (element < 0) continue;
    switch (element & 0x7F) {
      case 0: {
        if (!rendu.FMatiere.Actif) break;
        auto& matieres = TableDeBase<TXiMatiere>(FBase);
        std::string texte;
        if (RCE::Contient(rendu.FRenduMatiere, RCE::impAffCode))
          texte = matieres.Code(cours.NumeroMatiere);
        if (RCE::Contient(rendu.FRenduMatiere, RCE::impAffLibelle) || texte.empty())
          texte += " " + matieres.Libelle(cours.NumeroMatiere);
        ajouter(texte, rendu.FMatiere.Style, gpAutre);
        break;
      }
      case 1: {
        if (!rendu.FProfesseur.Actif || !r.VisuProfesseurs) break;
        const uint8_t choix = rendu.FRenduProf;
        const bool civilite = RCE::Contient(choix, RCE::impAffProfCivilite);
        const bool prenom = RCE::Contient(choix, RCE::impAffProfPrenom);
        const bool initiale = RCE::Contient(choix, RCE::impAffProfQueInitiale);
        int32_t mode = MNP_Nom;
        if (civilite && !prenom)
          mode = MNP_Civ_Nom;
        else if (civilite && prenom)
          mode = initiale ? MNP_Civ_Nom_IPrenom : MNP_Civ_Nom_Prenom;
        else if (prenom)
          mode = initiale ? MNP_Nom_IPrenom : MNP_Nom_Prenom;
        std::vector<std::string> noms;
        for (uint32_t professeur : liees[Professeur]) {
          // A teacher's own timetable never names him.
          if (professeur == 0 ||
              (FRessource.Genre == GIE::ProfesseurImp && professeur == FRessource.Numero))
            continue;
          const std::string abreviation = RCE::Contient(choix, RCE::impAffProfAbrev)
                                              ? r.VisuProfesseurs->AbreviationNom(professeur)
                                              : std::string();
          noms.push_back(!abreviation.empty() ? abreviation
                                              : r.VisuProfesseurs->Nom(professeur, mode));
        }
        std::sort(noms.begin(), noms.end());
        for (const std::string& nom : noms) ajouter(nom, rendu.FProfesseur.Style, gpProfesseur);
        break;
      }
      case 2: {
        if (!rendu.FClasseGroupePartie.Actif) break;
        auto& classes = TableDeBase<TXiClasse>(FBase);
        auto& groupes = TableDeBase<TXiGroupe>(FBase);
        const bool salle = FRessource.Genre == GIE::SalleImp;
        const TFontStyles style = salle ? fsItalic : rendu.FClasseGroupePartie.Style;
        if (FRessource.Genre != GIE::GroupeImp)
          for (uint32_t groupe : liees[Groupe])
            if (groupes.ArticleExiste(groupe))
              ajouter("[" + groupes.Nom(groupe, !ImpressionPourProduitCalvane()) + "]", style,
                      gpGroupe);
        const bool avecClasses =
            (FRessource.Genre != GIE::ClasseImp && FRessource.Genre != GIE::PartieImp &&
             FRessource.Genre != GIE::EleveImp) ||
            (FRessource.Genre == GIE::EleveImp && rendu.FAvecClasseEleve);
        if (avecClasses)
          for (uint32_t classe : liees[Classe])
            if (classes.ArticleExiste(classe) &&
                !(FRessource.Genre == GIE::ClasseImp && classe == FRessource.Numero))
              ajouter(classes.Donnees(classe).Nom, style, gpClasse);
        break;
      }
      case 6: {
        if (!rendu.FSalle.Actif) break;
        auto& salles = TableDeBase<TXiSalle>(FBase);
        for (uint32_t salle : liees[Salle])
          if (salles.ArticleExiste(salle) &&
              !(FRessource.Genre == GIE::SalleImp && salle == FRessource.Numero))
            ajouter(salles.Donnees(salle).Nom, rendu.FSalle.Style, gpSalle);
        break;
      }
      case 8: {
        if (!rendu.FPonderation.Actif || cours.NumeroPonderation == 0) break;
        auto& ponderations = TableDeBase<TXiPonderation>(FBase);
        if (!ponderations.ArticleExiste(cours.NumeroPonderation)) break;
        const TypePonderation& ponderation = ponderations.Donnees(cours.NumeroPonderation);
        if (ponderation.Denominateur == 0 || ponderation.Numerateur / ponderation.Denominateur == 1)
          break;
        ajouter(TexteNombre(ponderation.Numerateur) + "/" + TexteNombre(ponderation.Denominateur),
                rendu.FPonderation.Style, gpAutre);
        break;
      }
      case 11: {
        if (!rendu.FEffectif.Actif) break;
        auto* effectifs = FBase.Requetes<TRequetesEffectif>();
        const int32_t effectif =
            effectifs ? effectifs->EffectifDeCours(numero, DomaineCourant()) : 0;
        if (effectif == 1)
          ajouter("1 élève", rendu.FEffectif.Style, gpAutre);
        else if (effectif >= 2)
          ajouter(std::to_string(effectif) + " élèves", rendu.FEffectif.Style, gpAutre);
        break;
      }
      case 12: {
        if (!rendu.FMemo.Actif) break;
        auto& memos = TableDeBase<TXiMemoCours>(FBase);
        for (uint32_t memo : memos.MemosDeCours(numero)) {
          const TypeMemoCours& ligne = memos.Donnees(memo);
          if (ligne.Domaine.EstDisjoint(DomaineCourant())) continue;
          std::string texte = ligne.Libelle;
          for (size_t retour = texte.find("\r\n"); retour != std::string::npos;
               retour = texte.find("\r\n", retour))
            texte.replace(retour, 2, " ");
          ajouter(texte, rendu.FMemo.Style, gpAutre);
          break;
        }
        break;
      }
      default:
        break;
    }
    premierElement = false;
  }
  return infos;
}

void TCoursDansGrilleEmploiParSemaineMrv::EcrireInsertSpecifiqueCoursCourant(
    TCanvas& ACanvas, const TRect& ARect, const TOptionsImprimableGrille& /*AOptionsGrille*/,
    TypeTaillesInsertsImp& ATaillesInserts) {
  const uint32_t numero = NumeroCoursCourant();
  TRequetes& r = *FRequetes;
  if (numero == 0 || !r.Cours.ArticleExiste(numero) || !r.Etiquettes) return;
  const TypeDomaine semaines = DomaineCourant();
  const TypeCours& cours = r.Cours.Donnees(numero);
  const bool normal = cours.StatutCours == EnseignementNormal;
  if (!((!normal && !(cours.DomaineCours * semaines).EstVide()) || EstAnnule(numero, semaines)))
    return;
  const std::string texte = r.Etiquettes->LibelleEtiquetteCours(
      numero, semaines, GenreRessourceDeGenreImp(FRessource.Genre), false);
  if (texte.empty()) return;
  TColor couleur = clBlack;
  if (FOptions.FCouleurCours != impCouleurSans)
    couleur = normal || cours.StatutCours == EnseignementHistorique ? clRed
              : cours.StatutCours == EnseignementRemplacement ||
                      cours.StatutCours == EnseignementAnnule ||
                      cours.StatutCours == EnseignementPermanence
                  ? clBlue
                  : clSilver;
  const TOptionsImprimableGrille& options = FOptions;
  const TPolice police = ACanvas.Font;
  const TSize hautGauche = ATaillesInserts[impHautGauche];
  const TSize hautDroite = ATaillesInserts[impHautDroite];
  TRect boite = ARect;
  if (hautGauche.cx > 0) boite.Left += hautGauche.cx + hautGauche.cy / 10;
  if (hautDroite.cx > 0) boite.Right -= hautDroite.cx + hautDroite.cy / 10;
  const int32_t marge = std::max(1, options.FRenduGrille->MargesHorairesDansCours());
  const int32_t ligne = ARect.Height() / std::max<int32_t>(4, static_cast<int32_t>(cours.Duree));
  ACanvas.Font.Nom = options.FPoliceHoraires.FNom;
  ACanvas.Font.Style = 0;
  int32_t taille = options.FPoliceHoraires.TailleSouhaiteeEnPixels();
  const int32_t minimum = options.FPoliceHoraires.TailleMinEnPixels();
  ACanvas.Font.Hauteur = -taille;
  while (taille > minimum && ACanvas.TextHeight(texte) + 2 * marge > ligne)
    ACanvas.Font.Hauteur = -(--taille);
  boite.Bottom = std::min(ARect.Bottom, boite.Top + ACanvas.TextHeight(texte) + 2 * marge);
  TDessinImp::PeindreRect(ACanvas, boite, clWhite);
  TDessinImp::EncadrerRect(ACanvas, boite, impTraitCadre);
  ACanvas.Font.Couleur = couleur;
  TRect interieur = boite;
  interieur.Left += marge;
  interieur.Right -= marge;
  TDessinImp::EcrireTexteAjuste(ACanvas, interieur, texte, minimum, taCenter, KAlignCentre, true,
                                ".");
  ATaillesInserts[impHautDroite] = {ARect.Width(), boite.Height()};
  ACanvas.Font = police;
}

}  // namespace calvane
