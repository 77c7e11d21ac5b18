#include "web/notation/RequeteHttpBulletins.h"

#include <cmath>

#include "foundation/texte/Format.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/bulletin/UtilitaireHttpBulletin.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

constexpr const char* KBulletinPasEncorePublie = "Le bulletin sera publié à partir du %0:s.";

uint32_t MasqueOptions(const TypeOptionsImpressionServiceBulletin& AOptions) {
  uint32_t masque = 0;
  for (int bit = OISB_Absent; bit <= OISB_SansAppreciation; ++bit)
    if (AOptions.Contient(static_cast<TypeOptionImpressionServiceBulletin>(bit)))
      masque |= 1u << bit;
  return masque;
}

}  // namespace

void TRequeteHttpBulletins::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  TypeChoixNotation mode = TousLesDevoirs;
  const uint32_t periode = LirePeriode(parametres, mode);
  if (periode == 0 || (mode != NotationParDefaut && mode != ParPeriode)) return;
  const uint32_t eleve = NumeroDuFilsParametresHttp(xml.FEleve, parametres, "Eleve");
  uint32_t classe = NumeroDuFilsParametresHttp(xml.FClasse, parametres, "Classe");
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const bool professeur = espace == Espace_Professeur;
  const uint32_t utilisateur = professeur ? AParametres.FParametresSession.FNumeroUtilisateur : 0;
  PreparerContexteNotation(base, utilisateur, periode, 0, classe, mode);
  if (classe == 0) {
    const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
    if (TRequetesEleve* requetes = base.RequetesEleve()) {
      const auto classes =
          requetes->ClassesDEleve(eleve, calcul.DateDebutNotation, calcul.DateFinNotation).Items();
      if (!classes.empty()) classe = classes.front();
    }
    PreparerContexteNotation(base, utilisateur, periode, 0, classe, mode);
  }
  const TNoeudXml& reponse = AParametres.FNoeud;
  N::CreerBoolean(reponse, "Editable", professeur);
  if (!professeur) {
    if (const uint32_t deBulletin = ClasseDeBulletin(eleve, 0); deBulletin != 0)
      classe = deBulletin;
    PreparerContexteNotation(base, utilisateur, periode, 0, classe, mode);
  }

  // The template of the class and period and the page's switches.
  auto& relationsClasse = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  const uint32_t relation = relationsClasse.ChercherParClasseEtPeriode(classe, periode);
  const uint32_t numeroBulletin = relationsClasse.GetBulletin(classe, periode);
  auto& bulletins = TableDeBase<TXiBulletin>(base);
  const TypeBulletin bulletin =
      bulletins.ArticleExiste(numeroBulletin) ? bulletins.Donnees(numeroBulletin) : TypeBulletin{};
  const int32_t predefinie = TableDeBase<TXiPeriodeNotation>(base).IndicePeriodePredefinie(periode);
  TypeParametresAffichageMaquette affichage;
  affichage.PourEleve = true;
  affichage.AvecBulletin_VolumeHoraire = bulletin.AfficherVolumeHoraire;
  affichage.AvecBulletin_Coefficient = bulletin.AfficherCoefficient;
  affichage.AvecBulletin_NombreDevoirs = bulletin.AfficherNombreDevoirs;
  affichage.AvecBulletin_ClassementEleve = bulletin.AfficherClassementEleve;
  affichage.AvecBulletin_NombrePointsEleve = bulletin.AfficherNbPointsEleve;
  affichage.AvecBulletin_MoyenneEleve = bulletin.AfficherMoyenneEleve;
  affichage.AvecBulletin_MoyenneClasse = bulletin.AfficherMoyenneClasse;
  affichage.AvecBulletin_MoyenneInfEtSup = bulletin.AfficherMoyenneInfSup;
  affichage.AvecBulletin_ECTS = bulletin.AfficherECTS;
  affichage.AvecMoyenneGenerale = bulletin.AfficherMoyenneGenerale;
  // The second and third terms and the second semester compare with the period before; the
  // third term and the second semester close the year.
  affichage.AvecBulletin_Evolution =
      bulletin.EvolutionEleve.Affiche && (predefinie == 1 || predefinie == 2 || predefinie == 4);
  affichage.AvecBulletin_MoyenneAnnuelle =
      bulletin.AfficherMoyenneAnnuelle && (predefinie == 2 || predefinie == 4);
  const uint32_t rappels = NombreMoyennesPeriodesARappeler(classe);
  affichage.AvecBulletin_MoyennePeriode = bulletin.AfficherRappelMoyenne && rappels != 0;
  affichage.AvecAppreciationBulletin = true;
  affichage.DebAppreciation = 1;
  affichage.FinAppreciation = 3;
  for (const TypeIntituleBulletin& appreciation : bulletin.Appreciations)
    if (appreciation.Affiche) ++affichage.NombreAppreciations;
  affichage.NombreMoyennesPeriodes = rappels;
  const auto& impression = ParametresDeBase<TParametresImpression>(base);
  const TypeTabParametresAffichageImpression parametresImpression =
      ParametresImpression(MasqueOptions(impression.GetOptionsImpressionServiceBulletin(0)),
                           MasqueOptions(impression.GetOptionsImpressionServiceBulletin(1)), 9,
                           impression.GetImprimerAnnotationServiceBulletin());

  // Before its publication, a family sees only when it will be.
  if (!professeur && relation != 0) {
    const TDateTime publication = relationsClasse.Donnees(relation).DatePublicationBulletin;
    if (std::floor(Maintenant()) < std::floor(publication)) {
      N::CreerString(reponse, "Message",
                     Formater(KBulletinPasEncorePublie, {FormaterDate("dd/mm/yy", publication)}));
      return;
    }
  }

  if (xml.FClasse) N::CreerNoeudArticle(*xml.FClasse, reponse, "Classe", classe);
  AjouterParametresAffichage(reponse, numeroBulletin, classe, affichage);
  AjouterServices(N::CreerNoeud(reponse, "ListeServices"), eleve, parametresImpression, affichage,
                  0, espace, periode, utilisateur, numeroBulletin, classe);

  // The general appraisals: the pupil's period record, then the template's slots 7, 1 to 6.
  const TNoeudXml generales = N::CreerNoeud(reponse, "ListeAppreciations");
  N::CreerBoolean(generales, "Editable",
                  professeur && TableDeBase<TXiRelationClassePP>(base).EstProfesseurPrincipal(
                                    utilisateur, classe));
  if (professeur)
    N::CreerBoolean(generales, "Cloture",
                    relation != 0 && relationsClasse.Donnees(relation).AppConseilCloturee);
  auto& appreciations = TableDeBase<TXiAppreciation>(base);
  const TXmlUtilitaireLibelle<TXiAppreciation, &TypeAppreciation::Intitule> utilitaireAppreciation(
      appreciations, xml);
  const auto& slots = bulletin.AppreciationsGenerales;
  if (slots[AG_Mention].Affiche) {
    auto& fiches = TableDeBase<TXiRelationPeriodeNotationEleve>(base);
    uint32_t fiche = 0;
    for (const uint32_t numero : fiches)
      if (fiches.Donnees(numero).NumeroEleve == eleve &&
          fiches.Donnees(numero).NumeroPeriodeNotation == periode)
        fiche = numero;
    const TXmlUtilitaireLibelle<TXiRelationPeriodeNotationEleve,
                                &TypeRelationPeriodeNotationEleve::Commentaire>
        utilitaireFiche(fiches, xml);
    const TNoeudXml noeud =
        fiche != 0 ? N::CreerNoeudArticle(utilitaireFiche, generales, "Appreciation", fiche, 8)
                   : N::CreerNoeud(generales, "Appreciation", 8);
    N::CreerString(noeud, "Intitule", slots[AG_Mention].IntituleBulletin);
  }
  for (const uint32_t slot : {7u, 1u, 2u, 3u, 4u, 5u, 6u}) {
    const TypeIntituleBulletin& intitule = slots[static_cast<TypeAppreciationGenerale>(slot - 1)];
    if (!intitule.Affiche) continue;
    const uint32_t appreciation =
        appreciations.ChercherAppreciation(eleve, classe, 0, periode, slot);
    const TNoeudXml noeud = appreciation != 0
                                ? N::CreerNoeudArticle(utilitaireAppreciation, generales,
                                                       "Appreciation", appreciation, slot)
                                : N::CreerNoeud(generales, "Appreciation", slot);
    N::CreerString(noeud, "Intitule", intitule.IntituleBulletin);
  }

  if (bulletin.AfficherResponsable) N::CreerString(reponse, "Signataire", bulletin.NomSignataire);
  AjouterGeneral(reponse, eleve, affichage, 0, numeroBulletin, classe);
  Utilitaires().Bulletin().AjouterListeStages(reponse, eleve, bulletin.AfficherAppreciationsMDS,
                                              bulletin.AfficherAppreciationsProfReferents,
                                              bulletin.AfficherEntrepriseStage,
                                              bulletin.AfficherInfosGeneralesStages, periode);
}

}  // namespace calvane
