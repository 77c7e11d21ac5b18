/*
 * Builds the whole reply of a service's grade sheet: rights, classes and their periods, pupils,
 * assessments with their grades, correction files and the tree of related services. Traiter
 * resolves the service and period, prepares the shared grading context and takes from it the dates
 * that bound the lists of pupils. AjouterArbreServices then writes the tree by recursion from its
 * top, asking SansJeuDeCoefficients about each service. Order matters: the context is prepared
 * before its dates are read, and the assessment nodes must exist before the parent service's links
 * are added to them.
 */
#include "web/notation/RequeteHttpNotes.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/json/serialize.hpp>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Service.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/IndexTriVisu.h"
#include "sessions/notes/HttpChaineNote.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitairesXiMrv.h"
#include "web/documents/UtilitaireHttpFichiersExternes.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/PeriodeNotationParDefaut.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

// Given as the position of a node that is to carry its rank in its row builder's index. It has
// nothing to do with KSansNote, a text sent in place of a grade.
constexpr int64_t KPositionIndex = -2;
constexpr int64_t KGenrePeriodePredefinie = 2;
constexpr int64_t KGenreAutrePeriode = 4;
// A pupil without a grade in the assessment.
constexpr const char* KSansNote = "-2";
// Deeper than any subject, sub-subject and attachment chain.
constexpr int KProfondeurMaxArbreServices = 16;

}  // namespace

void TRequeteHttpNotes::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  auto& services = TableDeBase<TXiService>(base);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  const uint32_t service = NumeroDuFilsParametresHttp(&utilitaireService, parametres, "Service");
  TypeChoixNotation mode = TousLesDevoirs;
  // 0 is accepted: the sheet is then built without a period, and the assessments are not filtered
  // by one.
  const uint32_t periode = LirePeriode(parametres, mode);
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  TRequetesServiceNotation* servicesNotation = base.Requetes<TRequetesServiceNotation>();
  // The row builders for pupils and classes and both query objects are used further down without
  // another test, so they are all checked here; the group builder is tested where it is used.
  // Nothing has been written to the reply yet.
  if (service == 0 || !visu || !servicesNotation || !xml.FEleve || !xml.FClasse) return;
  // The web space rights of the signature's member; the user's when it names none.
  const uint32_t membre = AParametres.NumeroMembre != 0
                              ? AParametres.NumeroMembre
                              : AParametres.FParametresSession.FNumeroUtilisateur;
  const TypeService& donnees = services.Donnees(service);
  // The context is a shared instance, filled here for this service. The two dates read from it
  // next select the pupils of section 3 and those of each assessment in section 4.
  PreparerContexteNotation(base, membre, periode, donnees.NumeroGroupe, donnees.NumeroClasse, mode);
  const TContexteNotation& contexte = TContexteNotation::Instance();
  const TDateTime debut = contexte.PeriodeNotationCalcul.DateDebutNotation;
  const TDateTime fin = contexte.PeriodeNotationCalcul.DateFinNotation;
  // Coefficients, bonuses and scales go through here too, cast to a grade, so that they share the
  // grades' text format.
  auto creerNote = [&](const TNoeudXml& ANoeud, const char* ANom, TypeNote ANote) {
    N::CreerVariable(ANoeud, ANom, TypeHttpVariable::TypeHttpNote,
                     THttpChaineNote::TypeNoteToString(*visu, ANote));
  };
  const TNoeudXml& reponse = AParametres.FNoeud;

  // 1. The member's rights.
  const TypeAutorisationProfesseur droits =
      TableDeBase<TXiProfesseur>(base).AutorisationDeProfesseur(membre);
  const TNoeudXml autorisations = N::CreerNoeud(reponse, "Autorisations");
  N::CreerBoolean(autorisations, "ModifierCoefficientGeneral", droits.AutInternet.ModifCoefGeneral);
  N::CreerBoolean(autorisations, "ModifierParametresServices",
                  droits.AutInternet.ModifierFicheService);

  // The whole service of a class share, and the class services it is split into.
  uint32_t principal = service;
  const std::vector<uint32_t> servicesDeClasse = ServicesDeClasse(services, service, &principal);

  // 2. The classes with their grading periods.
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
  auto& relationsClasses = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  const TXmlUtilitaireLibelle<TXiPeriodeNotation, &TypePeriodeNotation::Libelle> utilitairePeriode(
      periodes, xml);
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  const TNoeudXml listeClasses = N::CreerNoeud(reponse, "ListeClasses");
  for (const uint32_t part : servicesDeClasse) {
    const uint32_t classe = services.Donnees(part).NumeroClasse;
    const TNoeudXml noeudClasse =
        N::CreerNoeudArticle(*xml.FClasse, listeClasses, "Classe", classe);
    N::CreerNoeudArticle(utilitaireService, noeudClasse, "Service", part);
    // The class's grading kind filters the predefined periods and also chooses the default one.
    const TypeGenreNotation genre = classes.GenreNotation(classe);
    // A class-and-group share is graded as its whole service.
    const uint32_t serviceNote = services.EstUnServiceDeClasseEtDeGroupe(part) ? principal : part;
    for (const uint32_t relation : relationsClasses.ListerRelationsDeLaClasse(classe)) {
      const TypeRelationPeriodeNotationClasse& ligne = relationsClasses.Donnees(relation);
      const uint32_t laPeriode = ligne.NumeroPeriodeNotation;
      // A relation may name a period that has no row; it is passed over.
      if (!periodes.ArticleExiste(laPeriode)) continue;
      const bool predefinie = periodes.EstUnePeriodePredefinie(laPeriode);
      // A predefined period is kept when its grading kind is the class's own, so a class graded by
      // terms does not list the semesters. The other periods are kept whatever the kind.
      if (predefinie && periodes.GenreNotation(laPeriode) != genre) continue;
      TNoeudXml noeud =
          N::CreerNoeudArticle(utilitairePeriode, noeudClasse, "Periode", laPeriode,
                               predefinie ? KGenrePeriodePredefinie : KGenreAutrePeriode);
      // Either reason is enough to set "A": the class's grades are closed for the period, or the
      // service is not active in it. Activity is asked of serviceNote, hence of the whole service
      // for a share.
      if (ligne.NoteCloturee ||
          !servicesNotation->EstServiceActifSurPeriode(laPeriode, serviceNote))
        noeud.SetAttribut("A", "1");
      creerNote(noeud, "CoefficientClasse", static_cast<TypeNote>(ligne.Coefficient));
    }
    // The period the sheet opens on for the class's grading kind, by today's date.
    const uint32_t parDefaut =
        periodes.GetPeriodePredefinie(GenrePeriodeNotationParDefaut(annee, Maintenant(), genre));
    // Without a row for the default period the class simply has no "PeriodeParDefaut".
    if (periodes.ArticleExiste(parDefaut))
      N::CreerNoeudArticle(utilitairePeriode, noeudClasse, "PeriodeParDefaut", parDefaut);
  }

  // 3. The pupils, class by class, with their bonus or malus of each period.
  auto& eleves = TableDeBase<TXiEleve>(base);
  auto& relationsServices = TableDeBase<TXiRelationPeriodeNotationService>(base);
  auto& bonus = TableDeBase<TXiRelationEleveService>(base);
  TRequetesEleve* requetesEleve = base.RequetesEleve();
  const TDateTime premiereDate = annee.GetPremiereDate();
  const TDateTime derniereDate = annee.GetDerniereDate();
  const TNoeudXml listeEleves = N::CreerNoeud(reponse, "ListeEleves");
  for (const uint32_t part : servicesDeClasse) {
    // A pupil found in two parts is written once for each, with the bonuses and memberships of
    // that part.
    for (const uint32_t eleve : servicesNotation->ListerElevesDuService(part, debut, fin).Items()) {
      if (!eleves.ArticleExiste(eleve)) continue;
      const TNoeudXml noeudEleve =
          N::CreerNoeudArticle(*xml.FEleve, listeEleves, "Eleve", eleve, -1, {}, KPositionIndex);
      const TNoeudXml listePeriodes = N::CreerNoeud(noeudEleve, "ListePeriodes");
      // Goes through the whole period table, not just the periods of the class, so each pupil has
      // an entry for every period.
      for (const uint32_t laPeriode : periodes) {
        const TNoeudXml noeud =
            N::CreerNoeudArticle(utilitairePeriode, listePeriodes, "Periode", laPeriode);
        // Stays 0 when the part has no relation with the period or the pupil has no line in it. If
        // several lines name the pupil, the last one read is kept.
        TypeNote valeur = 0;
        const uint32_t relation = relationsServices.ChercherParPeriodeEtService(laPeriode, part);
        if (relation != 0)
          for (const uint32_t ligne : bonus.ListerRelationsDeLaRelation(relation))
            if (bonus.Donnees(ligne).NumeroEleve == eleve)
              valeur = static_cast<TypeNote>(bonus.Donnees(ligne).Bonus);
        creerNote(noeud, "BonusMalus", valeur);
      }
      // When the pupil belongs to the share's class and group over the year.
      const TypeService& laPart = services.Donnees(part);
      auto appartenances = [&](const char* ANom, const TXmlUtilitaireXi* AUtilitaire,
                               uint32_t ARessource, bool AGroupe) {
        // A share without a class or group has no node for it, and neither has one whose row
        // builder or the pupil queries are missing.
        if (ARessource == 0 || !AUtilitaire || !requetesEleve) return;
        const TNoeudXml noeud = N::CreerNoeudArticle(*AUtilitaire, noeudEleve, ANom, ARessource);
        const TTableauIntervalDateTime intervalles =
            AGroupe ? requetesEleve->IntervallesDEleveDansGroupe(eleve, ARessource, true,
                                                                 premiereDate, derniereDate)
                    : requetesEleve->IntervallesDEleveDansClasse(eleve, ARessource, true,
                                                                 premiereDate, derniereDate);
        // The dates are siblings in one node, so a pupil who left and came back gives start, end,
        // start, end: their order alone pairs them.
        for (const TypeIntervalDateTime& intervalle : intervalles) {
          N::CreerDateTime(noeud, "DateDebut", intervalle.DateDebut);
          N::CreerDateTime(noeud, "DateFin", intervalle.DateFin);
        }
      };
      appartenances("Classe", xml.FClasse, laPart.NumeroClasse, false);
      appartenances("Groupe", xml.FGroupe, laPart.NumeroGroupe, true);
    }
  }

  // 4. The assessments of the period (any period without one), each once, with every grade.
  auto& devoirs = TableDeBase<TXiDevoir>(base);
  auto& liens = TableDeBase<TXiRelationDevoirService>(base);
  auto& notes = TableDeBase<TXiNoteDEleve>(base);
  // "P" is the assessment's rank by date.
  TXmlUtilitaireXi utilitaireDevoir(devoirs, IndexSurChampsVisu(devoirs, {"DateDevoir"}));
  utilitaireDevoir.SetXmlDonnee(&xml);
  const TNoeudXml listeDevoirs = N::CreerNoeud(reponse, "ListeDevoirs");
  // ecrits keeps an assessment linked several times from being listed twice; noeudsDevoirs keeps
  // its node for the parent service's links handled after this loop.
  std::set<uint32_t> ecrits;
  std::map<uint32_t, TNoeudXml> noeudsDevoirs;
  // A service whose assessments may be the national exam's sports assessments.
  const bool sportExamen = servicesNotation->EstServiceAPSABrevet(service);
  auto& masques = TableDeBase<TXiMasqueNote>(base);
  for (const uint32_t lien : liens.ListerRelationsDuService(service)) {
    const TypeRelationDevoirService& relation = liens.Donnees(lien);
    const uint32_t devoir = relation.NumeroDevoir;
    if (!devoirs.ArticleExiste(devoir) || ecrits.contains(devoir)) continue;
    // Belonging to the period as main or as secondary is enough.
    if (periode != 0 && relation.NumeroPeriodeNotationPrincipale != periode &&
        relation.NumeroPeriodeNotationSecondaire != periode)
      continue;
    // Recorded after the period test, so that a link set aside for its period does not shut out a
    // later link of the same assessment that does match.
    ecrits.insert(devoir);
    const TypeDevoir& ligne = devoirs.Donnees(devoir);
    const TNoeudXml noeud = N::CreerNoeudArticle(utilitaireDevoir, listeDevoirs, "Devoir", devoir,
                                                 -1, {}, KPositionIndex);
    noeudsDevoirs.emplace(devoir, noeud);
    // The quiz run the assessment is graded by, as its teacher sees it.
    if (const std::optional<boost::json::object> execution =
            Utilitaires().QCM().ExecutionDeDevoirToJSON(devoir, 0))
      N::CreerVariable(noeud, "ExcecutionQCM", TypeHttpVariable::TypeHttpJSON,
                       boost::json::serialize(*execution));
    // The service the assessment belongs to, which need not be the requested one since the
    // assessment was reached through a link.
    N::CreerNoeudArticle(utilitaireService, noeud, "Service", ligne.NumeroService);
    N::CreerDateTime(noeud, "Date", ligne.DateDevoir);
    N::CreerBoolean(noeud, "Verrouille", ligne.Verrouille);
    // The scale as a whole grade.
    creerNote(
        noeud, "Bareme",
        ComposerNote(UnitesNote(ligne.Bareme) + (CentiemesNote(ligne.Bareme) >= 50 ? 1 : 0), 0));
    creerNote(noeud, "Coefficient", static_cast<TypeNote>(ligne.Coefficient));
    N::CreerString(noeud, "Commentaire", ligne.Commentaire);
    // For an optional assessment exactly one of these two flags is true; for a compulsory one both
    // are false.
    N::CreerBoolean(noeud, "CommeUnBonus", ligne.Facultatif && ligne.Bonus);
    N::CreerBoolean(noeud, "CommeUneNote", ligne.Facultatif && !ligne.Bonus);
    N::CreerBoolean(noeud, "RamenerSur20", ligne.RamenerSur20);
    N::CreerDateTime(noeud, "DatePublication", ligne.DatePublication);
    if (sportExamen) N::CreerBoolean(noeud, "EstUneAPSA", ligne.APSABrevet);
    // A removed correction keeps its label; only an attached file names one.
    if (ligne.NumeroFichierExterneCorrige != 0)
      N::CreerString(noeud, "LibelleCorrige", ligne.LibelleCorrige);
    const TNoeudXml notesDevoir = N::CreerNoeud(noeud, "ListeEleves");
    // The pupils are those of the assessment's own service, over the same dates as the main list,
    // so an assessment given to a wider service lists more pupils.
    for (const uint32_t eleve :
         servicesNotation->ListerElevesDuService(ligne.NumeroService, debut, fin).Items()) {
      if (!eleves.ArticleExiste(eleve)) continue;
      const TNoeudXml noeudEleve = N::CreerNoeudArticle(*xml.FEleve, notesDevoir, "Eleve", eleve);
      // 0 means that no grade is stored. The pupil is still written, with the "no grade" text, so
      // that the sheet has a line for him.
      const uint32_t note = notes.ChercherNote(devoir, eleve);
      if (note != 0)
        creerNote(noeudEleve, "Note", notes.Donnees(note).Note);
      else
        N::CreerVariable(noeudEleve, "Note", TypeHttpVariable::TypeHttpNote, KSansNote);
      // A mask hangs on a stored grade, so none is looked up for a pupil without one; a grade
      // without a mask gets no "Masque" node.
      if (const uint32_t masque = note != 0 ? masques.MasqueDeNote(note) : 0; masque != 0)
        creerNote(noeudEleve, "Masque", masques.ValeurMasque(masque));
    }
  }
  // The parent service's assessments that the sheet lists: the class of each of their services,
  // with its periods.
  const uint32_t pere = services.GetServicePere(service);
  // A service without a parent, or that is its own parent, has nothing to add here.
  if (pere != 0 && pere != service) {
    for (const uint32_t lien : liens.ListerRelationsDuService(pere)) {
      const TypeRelationDevoirService& relation = liens.Donnees(lien);
      // The parent's links add detail to assessments already listed and do not bring new ones into
      // the sheet.
      const auto ecrit = noeudsDevoirs.find(relation.NumeroDevoir);
      if (ecrit == noeudsDevoirs.end() || !devoirs.ArticleExiste(relation.NumeroDevoir)) continue;
      // The list is taken up again if an earlier link created it, so several links of one
      // assessment share one "ListeClasses".
      TNoeudXml classesDevoir = ecrit->second.SelectionnerNoeud("ListeClasses");
      if (!classesDevoir) classesDevoir = N::CreerNoeud(ecrit->second, "ListeClasses");
      const uint32_t serviceDevoir = devoirs.Donnees(relation.NumeroDevoir).NumeroService;
      // When the assessment's service has no row, the node is still asked for, with class number
      // 0.
      const TNoeudXml noeud = N::CreerNoeudArticle(
          *xml.FClasse, classesDevoir, "Classe",
          services.ArticleExiste(serviceDevoir) ? services.Donnees(serviceDevoir).NumeroClasse : 0);
      N::CreerNoeudArticle(utilitaireService, noeud, "Service", serviceDevoir);
      // Both nodes have the same name: the main period is written first and the secondary one
      // second, and that order tells them apart.
      N::CreerNoeudArticle(utilitairePeriode, noeud, "Periode",
                           relation.NumeroPeriodeNotationPrincipale);
      N::CreerNoeudArticle(utilitairePeriode, noeud, "Periode",
                           relation.NumeroPeriodeNotationSecondaire);
    }
  }

  // The correction files of the service and period, and the largest document accepted.
  Utilitaires().FichiersExternes().AjouterListeCorriges(reponse, service, periode);
  Utilitaires().FichiersExternes().AjouterTailleMaxDocJoint(reponse);

  // 5. The whole service.
  N::CreerNoeudArticle(utilitaireService, reponse, "ServiceEntier", principal);

  // 6. The service tree, from its top.
  AjouterArbreServices(reponse, service, periode, membre);
}

// True when none of the classes concerned has a coefficient set for the period, which includes a
// group service without any class. If a group is split into classes 3 and 5, a set on 5 alone
// makes the answer false.
bool TRequeteHttpNotes::SansJeuDeCoefficients(uint32_t AService, uint32_t APeriode) const {
  TBaseXiMrv& base = BaseXi();
  auto& services = TableDeBase<TXiService>(base);
  auto& jeux = TableDeBase<TXiJeuCoefficient>(base);
  // A group service's coefficients follow the sets of the classes it is split into.
  std::vector<uint32_t> classes;
  // A service with a class of its own looks at that class alone; its sub-services are not
  // consulted.
  if (const uint32_t classe = services.GetClasse(AService); classe != 0)
    classes.push_back(classe);
  else
    for (const uint32_t part : services.ListerSousServices(AService))
      if (const uint32_t classePart = services.GetClasse(part); classePart != 0)
        classes.push_back(classePart);
  for (const uint32_t classe : classes)
    if (!jeux.ListerJeuxDeLaClasseEtPeriode(classe, APeriode).empty()) return false;
  return true;
}

// Finds the top of the tree the service belongs to, then writes that top and everything below it.
// It reads the tables directly and takes the period and the member from its caller.
void TRequeteHttpNotes::AjouterArbreServices(const TNoeudXml& AReponse, uint32_t AService,
                                             uint32_t APeriode, uint32_t AMembre) const {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  auto& services = TableDeBase<TXiService>(base);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
  auto& relationsServices = TableDeBase<TXiRelationPeriodeNotationService>(base);
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  TRequetesServiceNotation* servicesNotation = base.Requetes<TRequetesServiceNotation>();
  TRequetesCoefficient* coefficients = base.Requetes<TRequetesCoefficient>();
  TRequetesAutorisation* droits = base.Requetes<TRequetesAutorisation>();
  // The display and service queries are indispensable; the coefficient and rights queries are not.
  // Without the first of these "CoefficientGeneral" is left out, and without the second
  // saisieNotes is false and every node gets "A".
  if (!visu || !servicesNotation || !services.ArticleExiste(AService)) return;
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  const TXmlUtilitaireLibelle<TXiPeriodeNotation, &TypePeriodeNotation::Libelle> utilitairePeriode(
      periodes, xml);
  const bool saisieNotes = droits && droits->ProfSaisieNotes(AMembre);
  // A subject service names its subject, ranked in the subjects' display order (label, then
  // code); a sub-subject service its sub-subject, ranked among the sub-subjects by label.
  auto& matieres = TableDeBase<TXiMatiere>(base);
  TXmlUtilitaireXiMatiere utilitaireMatiere(matieres,
                                            IndexSurChampsVisu(matieres, {"Libelle", "Code"}));
  utilitaireMatiere.SetXmlDonnee(&xml);
  auto& sousMatieres = TableDeBase<TXiSousMatiere>(base);
  TXmlUtilitaireXi utilitaireSousMatiere(sousMatieres,
                                         IndexSurChampsVisu(sousMatieres, {"Libelle"}));
  utilitaireSousMatiere.SetXmlDonnee(&xml);
  auto creerNote = [&](const TNoeudXml& ANoeud, const char* ANom, TypeNote ANote) {
    N::CreerVariable(ANoeud, ANom, TypeHttpVariable::TypeHttpNote,
                     THttpChaineNote::TypeNoteToString(*visu, ANote));
  };
  // The enumerator's own name is what gets sent, so renaming one changes the reply. A value
  // without a described name is sent as "PasDArrondi".
  auto creerArrondi = [&](const TNoeudXml& ANoeud, const char* ANom, TypeArrondiNote AArrondi) {
    const char* nom = boost::describe::enum_to_string(AArrondi, "PasDArrondi");
    N::CreerVariable(ANoeud, ANom, TypeHttpVariable::TypeHttpArrondi, nom);
  };

  // A subject service stands under the one it is attached to; a class-and-group share's
  // sub-service under the subject service of its class; any other sub-service under its parent.
  uint32_t sommet = AService;
  const TypeService& demande = services.Donnees(AService);
  if (demande.GenreService == GS_Matiere) {
    if (demande.IdentServiceRattachement != 0)
      if (const uint32_t rattachement = services.GetServiceRattachement(AService); rattachement)
        sommet = rattachement;
  } else {
    uint32_t pere = services.GetServicePere(AService);
    // The stored parent of such a share can be the group's service; the tree needs the service of
    // the same subject in the share's class instead.
    if (TXiService::AClasseEtGroupe(demande) && services.EstUnServiceDeGroupe(pere))
      pere = services.ServiceDeMatiereDansClasse(pere, demande.NumeroClasse);
    if (services.ArticleExiste(pere)) sommet = pere;
  }

  // The periods a node lists: the context's, or the entry without period then the six
  // predefined ones.
  std::vector<uint32_t> periodesListees;
  // With a period each node lists that one at most. Without one, 0 comes first, and a predefined
  // period that is not found is skipped rather than listed as a second 0.
  if (APeriode != 0) {
    periodesListees.push_back(APeriode);
  } else {
    periodesListees.push_back(0);
    for (const TypePeriodeNotationOfficielle officielle :
         {PremierTrimestre, SecondTrimestre, TroisiemeTrimestre, PremierSemestre, SecondSemestre,
          PeriodeContinue})
      if (const uint32_t predefinie = periodes.GetPeriodePredefinie(officielle); predefinie != 0)
        periodesListees.push_back(predefinie);
  }

  // Covers the whole walk, which moves the current row of the services table at each node.
  TGardeLignesCourantes garde(services);
  // Services already written: links that loop, or a service reached twice, write it once.
  std::set<uint32_t> ecrits;
  // Declared before it is assigned because the lambda calls itself through this variable, which it
  // captures by reference.
  std::function<void(const TNoeudXml&, uint32_t, int)> noeudService;
  noeudService = [&](const TNoeudXml& AParent, uint32_t ANumero, int AProfondeur) {
    // The insertion comes last on purpose: a service refused for its depth or for want of a row is
    // not recorded as written. Depths 0 to 16 are accepted.
    if (AProfondeur > KProfondeurMaxArbreServices || !services.ArticleExiste(ANumero) ||
        !ecrits.insert(ANumero).second)
      return;
    // One guard for each level, so that a sub-service's move of the current row ends with its own
    // call.
    TGardeLignesCourantes gardeService(services);
    // The TService functions used below take no service number: they work on the row made current
    // here.
    services.Courant().Acceder(ANumero);
    const TypeService& ligne = services.Donnees(ANumero);
    const bool matiere = ligne.GenreService == GS_Matiere;
    TNoeudXml noeud = N::CreerNoeudArticle(utilitaireService, AParent, "Service", ANumero);
    // The node goes without "A" on two conditions: the member has the right to enter grades and
    // teaches this very service.
    if (!saisieNotes || !TService::EstEnseigneParProfesseur(base, AMembre))
      noeud.SetAttribut("A", "1");
    bool unique = true;
    // When no general coefficient is found the node is left out, which differs from a coefficient
    // of 0.
    if (coefficients && coefficients->ChercherCoefficientGeneral(ANumero, 0, unique, APeriode, 0))
      creerNote(noeud, "CoefficientGeneral",
                static_cast<TypeNote>(coefficients->CoefficientDuService(ANumero, 0, APeriode, 0)));
    N::CreerBoolean(noeud, "AfficherCoefficientGeneral", SansJeuDeCoefficients(ANumero, APeriode));
    // An attached subject service answers false here, like a sub-service: true is kept for
    // subjects that stand by themselves.
    N::CreerBoolean(noeud, "EstUnService", matiere && ligne.IdentServiceRattachement == 0);
    N::CreerBoolean(noeud, "Facultatif", ligne.Facultatif);
    // 0 is what gets written if the call leaves it unchanged.
    uint32_t rattachement = 0;
    TService::IdentServiceDeMatiere(base, rattachement);
    N::CreerCardinal(noeud, "NumeroRattachement", rattachement);
    if (xml.FClasse && ligne.NumeroClasse != 0)
      N::CreerNoeudArticle(*xml.FClasse, noeud, "Classe", ligne.NumeroClasse);
    if (xml.FGroupe && ligne.NumeroGroupe != 0)
      N::CreerNoeudArticle(*xml.FGroupe, noeud, "Groupe", ligne.NumeroGroupe);
    if (xml.FProfesseur && ligne.NumeroProfesseur != 0)
      N::CreerNoeudArticle(*xml.FProfesseur, noeud, "Professeur", ligne.NumeroProfesseur);
    // The number is a key of the subject table or of the sub-subject table according to the
    // service's kind, so the builder must follow matiere; with the wrong one it would be looked up
    // in the other table.
    if (xml.FMatiere && ligne.NumeroMatiere != 0) {
      const TNoeudXml noeudMatiere =
          matiere
              ? N::CreerNoeudArticle(utilitaireMatiere, noeud, "Matiere", ligne.NumeroMatiere, -1,
                                     {}, KPositionIndex)
              : N::CreerNoeudArticle(utilitaireSousMatiere, noeud, "Matiere", ligne.NumeroMatiere,
                                     -1, sousMatieres.Libelle(ligne.NumeroMatiere), KPositionIndex);
      // The colour is worked out for the service, although it is written on its subject's node.
      N::CreerVariable(noeudMatiere, "Couleur", TypeHttpVariable::TypeHttpColor,
                       THttpChaine::TColorToString(
                           static_cast<int32_t>(servicesNotation->CouleurDuService(ANumero))));
    }
    N::CreerBoolean(noeud, "EstCompatibleAPSA", servicesNotation->EstServiceAPSABrevet(ANumero));
    // The settings of each period the service is linked to; a sub-service's entry without
    // period is its parent's.
    const TNoeudXml listePeriodes = N::CreerNoeud(noeud, "ListePeriodes");
    const uint32_t pere = services.GetServicePere(ANumero);
    for (const uint32_t laPeriode : periodesListees) {
      // For sub-service 30 of parent 12, the entry for period 0 is read from the relation of 12,
      // and the entry for any other period from that of 30. A subject service uses its own
      // relation throughout.
      const uint32_t porteur = laPeriode == 0 && !matiere && pere != 0 ? pere : ANumero;
      const uint32_t relation = relationsServices.ChercherParPeriodeEtService(laPeriode, porteur);
      // No relation means no entry, so a node can list fewer periods than periodesListees holds.
      if (relation == 0) continue;
      const TypeRelationPeriodeNotationService& reglage = relationsServices.Donnees(relation);
      // The settings without a period go into a bare "Periode" node, which carries no period
      // number.
      const TNoeudXml noeudPeriode =
          laPeriode != 0
              ? N::CreerNoeudArticle(utilitairePeriode, listePeriodes, "Periode", laPeriode)
              : N::CreerNoeud(listePeriodes, "Periode");
      creerNote(noeudPeriode, "Coefficient", static_cast<TypeNote>(reglage.CoefficientService));
      N::CreerBoolean(noeudPeriode, "MoyenneParSousMatiere", reglage.MoyenneParSousMatiere);
      N::CreerBoolean(noeudPeriode, "MoyenneBulletinSurClasse", reglage.RefBulletinSurLaClasse);
      N::CreerBoolean(noeudPeriode, "AvecBonusMalus", reglage.AvecBonus);
      N::CreerBoolean(noeudPeriode, "AvecDevoirSupMoy", reglage.UniquementNotesSupA10);
      creerNote(noeudPeriode, "PonderationNotePlusHaute",
                static_cast<TypeNote>(reglage.CoefficientNoteHaute));
      creerNote(noeudPeriode, "PonderationNotePlusBasse",
                static_cast<TypeNote>(reglage.CoefficientNoteBasse));
      creerArrondi(noeudPeriode, "ArrondiEleve", reglage.Arrondi);
      creerArrondi(noeudPeriode, "ArrondiClasse", reglage.ArrondiMoyClasseGroupe);
    }
    // With a period, sub-services that are not active in it are left out together with everything
    // below them; without one, all are followed.
    if (matiere)
      for (const uint32_t sousService : services.ListerServicesDeSousMatiere(ANumero))
        if (sousService != ANumero &&
            (APeriode == 0 || servicesNotation->EstServiceActifSurPeriode(APeriode, sousService)))
          noeudService(noeud, sousService, AProfondeur + 1);
    // Attached services are followed whatever the period, after the sub-services. One already
    // reached by another path is stopped by ecrits.
    for (const uint32_t rattache : services.ListerServicesRattachesA(ANumero))
      noeudService(noeud, rattache, AProfondeur + 1);
  };
  // Depth starts at 0 for the top, which is written directly under the reply.
  noeudService(AReponse, sommet, 0);
}

}  // namespace calvane
