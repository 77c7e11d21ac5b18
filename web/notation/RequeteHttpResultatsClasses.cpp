/*
 * Builds the grid of a class's averages, pupils in rows and services in columns, for one period or
 * for the year. The list of periods is fixed first, then the columns; the pupils are then walked
 * once, and their averages go both into their row as text and into accumulation tables. The class
 * averages are drawn from those tables, so they can be written only after the pupils' loop. The
 * calculations lean on shared state, the notation context and the current rows of the pupil and
 * class tables, which must be set before they are called.
 */
#include "web/notation/RequeteHttpResultatsClasses.h"

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IndexCalculMoyennes.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/moyennes/Service.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/utilitaires/LectureParametresHttp.h"

namespace calvane {

namespace {

using J = TJSONUtilitaire;

// Stands between the figures of one text. Since a figure without value is written "-", a piece is
// not left empty and the reader can count positions.
constexpr const char* KSeparateurPeriodes = "#|#";

// The figures of one column, one grades table per period of the page.
struct TColonneResultats {
  uint32_t Service = 0;
  // Runs parallel to the list of periods: Tables[0] gathers the requested period, Tables[1] the
  // first period of the cycle, and so on.
  std::vector<TypeTableauDeNotes> Tables;
};

}  // namespace

void TRequeteHttpResultatsClasses::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  TypeChoixNotation mode = TousLesDevoirs;
  // Also sets the mode, which decides further down between the one-period reply and the year's.
  const uint32_t periode = LirePeriode(parametres, mode);
  const uint32_t classe = NumeroDuFilsParametresHttp(xml.FClasse, parametres, "Classe");
  const auto* calcul = base.Requetes<TRequetesCalculMoyenne>();
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  TRequetesServiceNotation* servicesNotation = base.Requetes<TRequetesServiceNotation>();
  // Leaves the reply untouched when something is lacking. The lambdas and loops below use these
  // pointers without testing them again, so a new dependency belongs in this test.
  if (periode == 0 || classe == 0 || !calcul || !visu || !servicesNotation || !xml.FEleve) return;
  const bool annee = mode == AnneeComplete;
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& services = TableDeBase<TXiService>(base);
  auto& eleves = TableDeBase<TXiEleve>(base);
  // The code below moves the current rows of these three tables, so the guards are in place before
  // the first move.
  TGardeLignesCourantes garde(eleves, services, classes);
  TGardeIndexCalculMoyennes index(base);
  // Comes before the choice of the columns and of the pupils: both read the calculation period
  // from this context.
  PreparerContexteNotation(base, 0, periode, 0, classe, mode);
  const TContexteNotation& contexte = TContexteNotation::Instance();
  const TypeGenreNotation genre = classes.GenreNotation(classe);

  // The requested period first, then for the year each period of the class's cycle.
  std::vector<uint32_t> periodes{periode};
  // For a cycle of three periods the list holds four entries, the year at 0 and the periods at 1
  // to 3. In one-period mode it holds a single entry, and the loops that start at 1 do nothing.
  if (annee)
    for (const uint32_t cycle : ListerPeriodesPredefiniesDuGenre(base, genre))
      periodes.push_back(cycle);
  // Belongs to the requested period; the cycle's periods have their own rounding, looked up where
  // their averages are written.
  const TypeArrondiNote arrondiClasse = ArrondiClassePeriode(base, classe, periode);
  const TypeNote bareme = calcul->BaremeCalcul();
  auto texte = [&](TypeNote ANote) {
    // The dash holds the place of a missing figure, so the ones after it keep their position in
    // the joined text.
    const std::string valeur = visu->NoteEnChaine(ANote);
    return valeur.empty() ? std::string("-") : valeur;
  };
  auto ajouter = [&](TypeTableauDeNotes& ATable, TypeNote ANote, TypeNote ACoefficient) {
    // A mark that is not a number is left out altogether: it adds neither points nor coefficient.
    // With 10, 14 and an absent figure, the mean is 12 over two marks.
    if (EstNoteNumerique(ANote))
      calcul->AjouterNote(ATable, ANote, ACoefficient, false, false, false, bareme, false);
  };
  auto joindre = [](const std::vector<std::string>& AValeurs) {
    std::string texteJoint;
    // The separator goes before each piece but the first: "12", "-" and "14" give "12#|#-#|#14".
    for (size_t i = 0; i < AValeurs.size(); ++i)
      texteJoint += (i == 0 ? "" : KSeparateurPeriodes) + AValeurs[i];
    return texteJoint;
  };
  auto tables = [&] {
    // Reads the size of the list of periods when called, so it must run after the cycle's periods
    // are added. The tables are emptied explicitly before they take any mark.
    std::vector<TypeTableauDeNotes> vides(periodes.size());
    for (TypeTableauDeNotes& table : vides) table.ViderTableauDeNotes();
    return vides;
  };

  // 1. The columns: every service of the class for its principal teacher, else those he
  // teaches; only those graded in the period.
  const bool principal =
      TableDeBase<TXiRelationClassePP>(base).EstProfesseurPrincipal(utilisateur, classe);
  std::vector<TColonneResultats> colonnes;
  for (const uint32_t service : services) {
    if (services.Donnees(service).NumeroClasse != classe) continue;
    // The teaching test below receives the teacher but no service number, hence the current row
    // placed on the service first.
    services.Courant().Acceder(service);
    if (!principal && !TService::EstEnseigneParProfesseur(base, utilisateur)) continue;
    if (!servicesNotation->EstServiceActifPourPeriodeDeCalcul(service,
                                                              contexte.PeriodeNotationCalcul))
      continue;
    // Every column gets as many tables as there are periods, which keeps the accesses by rank in
    // the pupils' loop within bounds.
    colonnes.push_back({service, tables()});
  }

  // 2. One row per pupil of the class over the context's dates.
  boost::json::object& reponse = AParametres.FJSONReponse;
  // This pointer leads inside the reply, whose members may move when a key is added. The list is
  // therefore filled completely before the next key is written.
  boost::json::array* listeEleves = J::CreerTableau(&reponse, "ListeEleves");
  std::vector<TypeTableauDeNotes> generales = tables();
  // Gathers the pupils' weighted annual averages. It stands apart from the general tables because
  // that figure matches no entry of the list of periods.
  TypeTableauDeNotes annuellesPonderees;
  annuellesPonderees.ViderTableauDeNotes();
  TRequetesEleve* requetesEleves = base.RequetesEleve();
  const std::vector<uint32_t> elevesClasse =
      requetesEleves
          ? requetesEleves
                ->ElevesDeClasse(classe, false, contexte.PeriodeNotationCalcul.DateDebutNotation,
                                 contexte.PeriodeNotationCalcul.DateFinNotation)
                .Items()
          : std::vector<uint32_t>{};
  // Set once for the whole loop, as the class does not change; the pupil's row is set at each
  // turn.
  classes.Courant().Acceder(classe);
  for (const uint32_t eleve : elevesClasse) {
    eleves.Courant().Acceder(eleve);
    boost::json::object ligne = xml.FEleve->ArticleToJSON(eleve, {}, -1, -1, true);
    // Points inside the row, so the row receives its next key, the general average, only after all
    // the services are added.
    boost::json::array* moyennes = J::CreerTableau(&ligne, "MoyService");
    for (TColonneResultats& colonne : colonnes) {
      std::vector<std::string> valeurs;
      TypeNote hyper = 0, nette = KNoteSansValeur, brute = 0;
      // Takes no pupil number: the pupil is the current row set at the start of the turn, and the
      // period is the context's. The call for the cycle's periods below names both instead.
      CalculerMoyennesServiceDuContexte(base, colonne.Service, 0, classe, hyper, nette, brute, 0);
      valeurs.push_back(texte(nette));
      // Coefficient one for every pupil, so that the column's class average is a plain mean of the
      // pupils' averages.
      ajouter(colonne.Tables[0], nette, KNoteUn);
      for (size_t rang = 1; rang < periodes.size(); ++rang) {
        CalculerMoyennesEleveServiceDePeriode(base, eleve, colonne.Service, 0, classe, 0, hyper,
                                              nette, brute, ParPeriode, periodes[rang]);
        valeurs.push_back(texte(nette));
        ajouter(colonne.Tables[rang], nette, KNoteUn);
      }
      boost::json::object moyenne = J::CreerObjet(-1, joindre(valeurs), -1);
      J::AddElement(moyennes, std::move(moyenne));
    }
    std::vector<std::string> generale;
    TypeNote hyper = 0, nette = KNoteSansValeur, brute = 0;
    if (!annee) {
      // The results come back as gross, hyper, net here, while the service calculations return
      // hyper, net, gross. The three share one type, so the compiler would not notice a swap.
      CalculerMoyennesGeneralesDeLEleve(base, eleve, classe, brute, hyper, nette, 0);
      generale.push_back(texte(nette));
      ajouter(generales[0], nette, KNoteUn);
    } else {
      // The year's own average, with the context on the annual period.
      AvecContexteTemporaire(base, NumeroPeriodeDeGenre(base, Annuelle), AnneeComplete, [&] {
        CalculerMoyennesGeneralesDeLEleve(base, eleve, classe, brute, hyper, nette, 0);
      });
      // Rounded before it is written and accumulated, so the class's figure is a mean of the
      // rounded averages.
      if (EstNoteNumerique(nette)) calcul->Arrondir(nette, arrondiClasse);
      generale.push_back(texte(nette));
      ajouter(generales[0], nette, KNoteUn);
      // Then the periods' averages weighted by the class's coefficients, then each of them.
      std::vector<TypeNote> parPeriode;
      TypeTableauDeNotes ponderees;
      ponderees.ViderTableauDeNotes();
      for (size_t rang = 1; rang < periodes.size(); ++rang) {
        CalculerMoyennesGeneralesEleveDePeriode(base, eleve, 0, classe, periodes[rang], hyper,
                                                nette, brute);
        // Held back because the weighted average, known only after the loop, must come before the
        // periods in the text.
        parPeriode.push_back(nette);
        // Averages of 12 with coefficient 1 and 15 with coefficient 2 give (12 + 30) / 3 = 14
        // before rounding. A period without a numeric average does not count, nor does its
        // coefficient.
        ajouter(ponderees, nette, CoefficientClassePeriode(base, classe, periodes[rang]));
        ajouter(generales[rang], nette, KNoteUn);
      }
      // A pupil without any numeric period has an empty table; he gets no value, shown as a dash,
      // rather than a division by nothing.
      const TypeNote ponderee =
          ponderees.NombreNotes > 0
              ? calcul->CalculerMoyenne(ponderees, true, KNoteUn, KNoteUn, arrondiClasse)
              : KNoteSansValeur;
      generale.push_back(texte(ponderee));
      ajouter(annuellesPonderees, ponderee, KNoteUn);
      // The year's text thus has two figures ahead of the periods, against one in the services'
      // texts: with three periods, five pieces here and four there.
      for (const TypeNote note : parPeriode) generale.push_back(texte(note));
    }
    J::SetString(&ligne, "MoyGenerale", joindre(generale));
    J::AddElement(listeEleves, std::move(ligne));
  }

  // 3. The class's general averages: plain means of the tables.
  auto moyenneTable = [&](const TypeTableauDeNotes& ATable, TypeArrondiNote AArrondi) {
    // An empty table, when no pupil has a numeric average, gives no value and so a dash.
    return ATable.NombreNotes > 0
               ? calcul->CalculerMoyenne(ATable, false, KNoteUn, KNoteUn, AArrondi)
               : KNoteSansValeur;
  };
  // Follows the order of the pupils' general texts, so that a position means the same thing in
  // both: the requested period, then for the year the weighted average and the periods.
  std::vector<std::string> generaleClasse{texte(moyenneTable(generales[0], arrondiClasse))};
  if (annee) {
    generaleClasse.push_back(texte(moyenneTable(annuellesPonderees, arrondiClasse)));
    // Starts at 1, the requested period being already written; each period takes its own rounding.
    for (size_t rang = 1; rang < periodes.size(); ++rang)
      generaleClasse.push_back(
          texte(moyenneTable(generales[rang], ArrondiClassePeriode(base, classe, periodes[rang]))));
  }
  J::SetString(&reponse, "MoyGenClasse", joindre(generaleClasse));

  // 4. The columns with their coefficients and class averages.
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  auto& relations = TableDeBase<TXiRelationPeriodeNotationService>(base);
  auto* coefficients = base.Requetes<TRequetesCoefficient>();
  boost::json::array* listeServices = J::CreerTableau(&reponse, "ListeServices");
  for (const TColonneResultats& colonne : colonnes) {
    const TypeService& ligne = services.Donnees(colonne.Service);
    const bool estService = ligne.GenreService == GS_Matiere;
    boost::json::object objet = utilitaireService.ArticleToJSON(colonne.Service, {}, -1, -2, true);
    const uint32_t relation = relations.ChercherParPeriodeEtService(periode, colonne.Service);
    // The coefficient kept on the link between period and service, or zero without a link. For a
    // subject service the coefficient query replaces it.
    TypeNote coefficient = relation != 0 ? relations.Donnees(relation).CoefficientService : 0;
    if (estService && coefficients)
      coefficient = coefficients->CoefficientDuService(colonne.Service, 0, periode, 0);
    if (coefficient == 0 || coefficient == TRequetesCoefficient::kCoefficientsDiscordants)
      coefficient = KNoteUn;
    TJSONUtilitaireProduit(*visu).SetNote(&objet, "Coefficient", coefficient);
    J::SetBoolean(&objet, "EstService", estService);
    uint32_t ordre = 0, surMatiere = 0, ordreDans = 0;
    // The two order members are written only for a column that belongs to a grouping; their
    // absence tells the reader there is none.
    if (services.GetRegroupement(colonne.Service, ordre, surMatiere, ordreDans) && ordre != 0) {
      J::SetCardinal(&objet, "OrdreRegroupement", ordre);
      J::SetCardinal(&objet, "OrdreDansRegroupement", ordreDans);
    }
    // A sub-subject's column shows its subject service's subject, in white.
    const uint32_t matiere = services.GetMatiere(
        estService ? colonne.Service : services.GetServiceDeMatiere(colonne.Service));
    const bool matiereExiste = matieres.ArticleExiste(matiere);
    J::SetString(&objet, "Code", matiereExiste ? matieres.Donnees(matiere).Code : std::string());
    if (xml.FMatiere) objet["Matiere"] = xml.FMatiere->ArticleToJSON(matiere, {}, 16, -1, true);
    J::SetColor(&objet, "Couleur",
                estService && matiereExiste
                    ? static_cast<int32_t>(matieres.Donnees(matiere).CouleurMatiere)
                    : static_cast<int32_t>(0xFFFFFF));
    std::vector<std::string> moyennesClasse;
    // Starts at 0, unlike the other loops by rank, since the requested period's average is rounded
    // by the same rule: the one kept for the service in that period, or no rounding without a
    // link.
    for (size_t rang = 0; rang < periodes.size(); ++rang) {
      const uint32_t relationPeriode =
          relations.ChercherParPeriodeEtService(periodes[rang], colonne.Service);
      const TypeArrondiNote arrondi = relationPeriode != 0
                                          ? relations.Donnees(relationPeriode).Arrondi
                                          : TypeArrondiNote::PasDArrondi;
      moyennesClasse.push_back(texte(moyenneTable(colonne.Tables[rang], arrondi)));
    }
    J::SetString(&objet, "MoyClasse", joindre(moyennesClasse));
    // Given only for a single period, and only when the service is taught to a group.
    if (!annee && ligne.NumeroGroupe != 0) {
      int32_t rang = 0;
      TypeNote hyper = 0, nette = KNoteSansValeur, brute = 0;
      CalculerMoyennesGroupeServicePeriode(base, ligne.NumeroGroupe, colonne.Service, periode,
                                           nullptr, rang, hyper, nette, brute, false, true, true,
                                           0);
      J::SetString(&objet, "MoyGroupe", texte(nette));
    }
    J::AddElement(listeServices, std::move(objet));
  }

  // 5 and 6. Roundings and switches.
  J::SetArrondi(&reponse, "Arrondi", arrondiClasse);
  if (annee) {
    boost::json::array* listePeriodes = J::CreerTableau(&reponse, "ListePeriodes");
    auto& tablePeriodes = TableDeBase<TXiPeriodeNotation>(base);
    TXmlUtilitaireXi utilitairePeriode(tablePeriodes, nullptr);
    utilitairePeriode.SetXmlDonnee(&xml);
    // The requested period is left out. With three periods, the first entry here matches the
    // second piece of a service's text but the third piece of a general one.
    for (size_t rang = 1; rang < periodes.size(); ++rang) {
      boost::json::object objet = utilitairePeriode.ArticleToJSON(
          periodes[rang], tablePeriodes.Donnees(periodes[rang]).Libelle, -1, -1, true);
      J::SetArrondi(&objet, "Arrondi", ArrondiClassePeriode(base, classe, periodes[rang]));
      J::AddElement(listePeriodes, std::move(objet));
    }
  }
  const auto& notation = ParametresDeBase<TParametresNotation>(base);
  J::SetCardinal(&reponse, "GenreNotation", static_cast<uint32_t>(genre));
  J::SetBoolean(&reponse, "AvecMoyenneGenerale",
                principal && notation.GetAfficherMoyenneGenerale());
  J::SetBoolean(&reponse, "AvecMoyenneAnnuelle", notation.GetAfficherMoyenneAnnuelleDesServices());
}

}  // namespace calvane
