/*
 * Builds a small but complete school in memory, so that tests can add just the rows they need. The
 * constructor lays down the settings, the predefined rows, a shared account, an author and two
 * classes. The other methods each insert rows and mostly return a row number, which is passed on
 * to the next call: a subject to Cours, a course to Cahier, an entry to Travail, a homework to
 * Document. They write straight to the tables, without looking for an equal row first, except for
 * the categories in Publier. Each object owns its own base, so tests share nothing.
 */
#pragma once

// A school base for the homework helpers: a year from Monday 1 September 2025 (week 1) to
// 3 July 2026, ten one-hour slots a day Monday to Friday from 8h00, two classes, teachers,
// subjects, and courses, homework-book entries, homework and documents built in code.

#include <memory>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "web/tests/WebEssai.h"

namespace calvane {

// Monday of a week of the fixture's year.
inline TDateTime LundiCahierDeTexteEssai(int32_t ASemaine) {
  // Week 1 adds nothing and gives 1 September 2025; week 3 adds 14 days and gives 15 September.
  // The week is not checked against the end of the year.
  return EncoderDate(2025, 9, 1) + 7.0 * (ASemaine - 1);
}

inline TypeDomaine SemaineSeuleEssai(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

class TCahierDeTexteEssai {
 public:
  // The order matters: the account must exist before the first person is created, and the special
  // rows come before everything else.
  TCahierDeTexteEssai() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    TypeGrilleParDefaut defaut;
    defaut.SequencesParJour = 10;
    // With one place per slot, the place in the day equals the slot number. The loop over the
    // times below relies on this when it counts from 0 to 9.
    defaut.PlacesParSequence = 1;
    // Seven days starting with Monday; Saturday and Sunday are closed.
    defaut.JoursOuvres = {true, true, true, true, true, false, false};
    grille.InitialiserDepuis(defaut);
    auto& horaires = TableDeBase<TXiLibelleHoraire>(*FBase);
    // Each of the ten places gets two labels, one for its start and one for its end, so twenty
    // rows.
    for (uint32_t place = 0; place < 10; ++place)
      for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        // Times are fractions of a day, in minutes over 1440. Place 0 starts at 480 / 1440 (8h00)
        // and ends at 535 / 1440 (8h55); place 9 runs from 17h00 to 17h55. The divisor must stay a
        // floating-point number, or the integer division would give 0.
        libelle.Horaire =
            ((8 + place) * 60 + (position == TypePositionPlage::H_Fin ? 55 : 0)) / 1440.0;
        // The text is derived from the stored time, so the two cannot disagree.
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        horaires.Creer(libelle);
      }
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto& alternances = TableDeBase<TXiAlternance>(*FBase);
    // The inner Creer runs first and its number is then registered as the predefined row. The
    // modality, the weighting, the standard template and the empty exit regime below follow the
    // same pattern: creating the row is not enough, the table must also be told which one it is.
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& modalites = TableDeBase<TXiModalite>(*FBase);
    modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    auto& ponderations = TableDeBase<TXiPonderation>(*FBase);
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("cdt");
    // One account serves all the teachers, pupils and guardians created here, so these tests
    // cannot tell people apart by account.
    FCompte = comptes.Creer(compte);
    auto& maquettes = TableDeBase<TXiMaquetteReleve>(*FBase);
    TypeMaquetteReleve standard;
    standard.OrigineCreation = OCMR_Pre_Standard;
    standard.Libelle = "Standard";
    maquettes.MaquetteStandard = maquettes.Creer(standard);
    auto& regimes = TableDeBase<TXiRegimeSortie>(*FBase);
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    TableDeBase<TXiStatut>(*FBase).Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    // Professeur copies FCompte into the new row, so this call has to come after the account is
    // created; earlier, it would store 0.
    FAuteur = Professeur("AUTEUR", "Documents");
    FClasseA = NouvelleClasse("3A");
    FClasseB = NouvelleClasse("3B");
  }

  uint32_t NouvelleClasse(std::string ANom) {
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = std::move(ANom);
    auto& contraintes = TableDeBase<TXiContraintesClasse>(*FBase);
    // The row of constraints is created first because the class stores its number. Each class gets
    // its own row, and Professeur does the same for teachers.
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return classes.Creer(classe);
  }
  uint32_t Professeur(std::string ANom, std::string APrenom) {
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = std::move(ANom);
    professeur.Prenom = std::move(APrenom);
    professeur.NumeroAuthentifiant = FCompte;
    professeur.NumeroAuthentifiantENT = FCompte;
    professeur.NumeroAuthentifiantDalvarin = FCompte;
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(*FBase);
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(professeur);
  }
  // The pupil belongs to no class until DansClasse is called with the returned number.
  uint32_t Eleve(std::string ANom, std::string APrenom) {
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = std::move(ANom);
    eleve.Prenom = std::move(APrenom);
    eleve.NumeroAuthentifiant = FCompte;
    eleve.NumeroAuthentifiantENT = FCompte;
    return eleves.Creer(eleve);
  }
  // The pupil in the class from the first day of the year on.
  uint32_t DansClasse(uint32_t AEleve, uint32_t AClasse) {
    // Adds an enrolment without closing an earlier one, so a second call puts the pupil in two
    // classes at the same time.
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = AClasse;
    inscription.NumeroEleve = AEleve;
    inscription.DateDebut = EncoderDate(2025, 9, 1);
    // No end date: the enrolment never expires during the year.
    inscription.DateFin = DateInfinie;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    // Returns the pupil it was given, so the call can wrap Eleve in a single expression.
    return AEleve;
  }
  uint32_t Responsable(std::string ANom, std::string APrenoms) {
    auto& responsables = TableDeBase<TXiResponsable>(*FBase);
    TypeResponsable responsable = responsables.NouvelArticle();
    responsable.Nom = std::move(ANom);
    responsable.Prenoms = std::move(APrenoms);
    responsable.NumeroAuthentifiant = FCompte;
    responsable.NumeroAuthentifiantENT = FCompte;
    return responsables.Creer(responsable);
  }
  uint32_t Matiere(std::string ALibelle) {
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = std::move(ALibelle);
    // The code is copied from the field and not from ALibelle, which has just been moved from and
    // no longer holds a reliable text.
    matiere.Code = matiere.Libelle;
    return matieres.Creer(matiere);
  }
  // A one-slot course at the week place (Monday slot 2 is place 2), every week.
  uint32_t Cours(uint32_t APlace, uint32_t AMatiere) {
    // The course starts with a subject only. Classes, teachers and other resources are attached
    // afterwards with Lien.
    auto& cours = TableDeBase<TXiCours>(*FBase);
    TypeCours ligne = cours.NouvelArticle();
    ligne.Place = APlace;
    ligne.Duree = 1;
    // Weeks 1 to 52 go past the end of the school year, as 3 July 2026 falls in week 44, so the
    // course covers the whole year.
    ligne.DomaineCours.AjouterIntervalle(1, 52);
    ligne.Etat = Pose;
    ligne.NumeroMatiere = AMatiere;
    return cours.Creer(ligne);
  }
  void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
    TypeRelationCoursRessource relation = liens.NouvelArticle();
    relation.NumeroCours = ACours;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ANumero;
    // The same weeks as in Cours, so the resource takes part in every session of the course.
    relation.DomaineRelation.AjouterIntervalle(1, 52);
    liens.Creer(relation);
  }
  uint32_t Cahier(uint32_t ACours, int32_t ASemaine, bool APublie = true) {
    auto& cahiers = TableDeBase<TXiCahierDeTexte>(*FBase);
    TypeCahierDeTexte cahier;
    cahier.NumeroCours = ACours;
    // The entry covers this one week of the course. Another week needs another call.
    cahier.Domaine.AjouterSemaine(ASemaine);
    cahier.Publie = APublie;
    return cahiers.Creer(cahier);
  }
  uint32_t Travail(uint32_t ACahier, TDateTime APourLe, std::string ALibelle,
                   TypeGenreTravailAFaire AGenre = G0_Tous) {
    // Creates two rows, the homework and its link to the entry. Without the link, the homework
    // would exist in its table but belong to no entry.
    auto& travaux = TableDeBase<TXiTravailAFaire>(*FBase);
    TypeTravailAFaire travail;
    travail.Date = APourLe;
    travail.Libelle = std::move(ALibelle);
    travail.GenreTAF = AGenre;
    const uint32_t numero = travaux.Creer(travail);
    TypeRelationCahierDeTexteElement lien;
    lien.NumeroCahierDeTexte = ACahier;
    // The link can point to several kinds of element, so the kind has to be stored with the
    // number: the same number may exist in another table.
    lien.GenreElementCDT = tGECDT_TravailAFaire;
    lien.NumeroElementCDT = numero;
    TableDeBase<TXiRelationCahierDeTexteElement>(*FBase).Creer(lien);
    return numero;
  }
  uint32_t Document(uint32_t ATravail, TypeNatureLienExterne ANature, std::string ALibelle) {
    auto& documents = TableDeBase<TXiDocumentJoint>(*FBase);
    TypeDocumentJoint document;
    document.LienExterne.NatureDocument = ANature;
    document.LienExterne.LibellePublie = std::move(ALibelle);
    // The author is always FAuteur, whoever teaches the course.
    document.NumeroProfesseur = FAuteur;
    const uint32_t numero = documents.Creer(document);
    // The document is tied to the homework by a relation of its own, again with the kind of
    // element beside its number.
    TableDeBase<TXiRelationDocumentJointTAF>(*FBase).Creer(
        TypeRelationDocumentJointTAF{0, numero, tGECDT_TravailAFaire, ATravail});
    return numero;
  }

  // A boolean publication setting of a tab of the spaces.
  void Publier(uint32_t AOnglet, const std::string& ANom, bool AValeur = true) {
    // Settings form a tree of rows: the category "Onglets" at the top, below it one "Onglet" whose
    // index is the tab, and below that the variable itself.
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    auto categorie = [&](uint32_t APere, const std::string& ANomNoeud, uint32_t AIndice) {
      // An identifier of 0 means that the category is not there yet. Looking first lets several
      // settings of one tab share the same parents.
      if (const uint32_t ident = publication.IdentCategorie(APere, ANomNoeud, AIndice))
        return ident;
      TypePublicationSurInternet noeud;
      noeud.IdentPere = APere;
      noeud.Nom = ANomNoeud;
      noeud.Indice = AIndice;
      // Creer gives a row number, but children refer to their parent by identifier, so the new row
      // is read back to get it.
      return publication.Donnees(publication.Creer(noeud)).Ident;
    };
    TypePublicationSurInternet variable;
    // The inner call runs first and gives the parent of the tab. The first setting published for a
    // tab may thus create three rows, the next one for that tab only one.
    variable.IdentPere = categorie(categorie(0, "Onglets", 0), "Onglet", AOnglet);
    variable.Nom = ANom;
    variable.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
    variable.Valeur = AValeur ? "true" : "false";
    // The variable is not looked up first: publishing the same name again creates another row
    // instead of changing the first.
    publication.Creer(variable);
  }

  // Declared first so that it exists before the constructor body fills it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  uint32_t FCompte = 0;
  // The teacher who attached the documents.
  uint32_t FAuteur = 0;
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
};

}  // namespace calvane
