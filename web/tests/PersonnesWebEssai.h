/*
 * Fills the tables of a test's base directly, without going through any web request. Each method
 * starts from the table's NouvelArticle, sets the fields that matter, creates the rows it depends
 * on first and returns the new row's number for the test to use. The constructor's account is
 * shared by the people made afterwards. Only a reference to the base is held, so the base must
 * outlive the object.
 */
#pragma once

// Pupils, classes and teachers for the tests of the web helpers, with the rows they refer to (an
// account, the empty exit regime, the standard transcript template, timetable constraints).

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

class TPersonnesWebEssai {
 public:
  // Nothing here looks for existing rows, so use one instance per base: a second one would call
  // Creer again for each row and point RegimeSortieVide and MaquetteStandard at its own.
  explicit TPersonnesWebEssai(TBaseXiMrv& ABase) : FBase(ABase) {
    auto& regimes = TableDeBase<TXiRegimeSortie>(FBase);
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& comptes = TableDeBase<TXiAuthentifiant>(FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("web");
    FCompte = comptes.Creer(compte);
    auto& maquettes = TableDeBase<TXiMaquetteReleve>(FBase);
    TypeMaquetteReleve standard;
    standard.OrigineCreation = OCMR_Pre_Standard;
    standard.Libelle = "Standard";
    maquettes.MaquetteStandard = maquettes.Creer(standard);
  }

  uint32_t Eleve(const std::string& ANom) {
    auto& eleves = TableDeBase<TXiEleve>(FBase);
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = ANom;
    // Pupils, guardians and teachers of one instance all carry this same account number, so a test
    // cannot tell two of them apart by account.
    eleve.NumeroAuthentifiant = FCompte;
    eleve.NumeroAuthentifiantENT = FCompte;
    return eleves.Creer(eleve);
  }
  uint32_t Classe(const std::string& ANom, TypeGenreNotation AGenreNotation = Aucun) {
    auto& classes = TableDeBase<TXiClasse>(FBase);
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = ANom;
    classe.GenreNotation = AGenreNotation;
    // The constraints row has to exist before the class is created, because the class stores its
    // number; each class gets its own row.
    auto& contraintes = TableDeBase<TXiContraintesClasse>(FBase);
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return classes.Creer(classe);
  }

  // A guardian with an e-mail address.
  uint32_t Responsable(const std::string& ANom, const std::string& APrenoms,
                       const std::string& AEmail, bool ADestinataireInfosGenerales) {
    auto& coordonnees = TableDeBase<TXiCoordonnees>(FBase);
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.Email = AEmail;
    adresse.EmailAutorise = true;
    auto& responsables = TableDeBase<TXiResponsable>(FBase);
    TypeResponsable responsable = responsables.NouvelArticle();
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    responsable.NumeroCoordonnees = coordonnees.Creer(adresse);
    responsable.NumeroAuthentifiant = FCompte;
    responsable.NumeroAuthentifiantENT = FCompte;
    return responsables.Creer(responsable);
  }

  // A teacher with the first profile of the base (the base's special rows hold one).
  uint32_t Professeur(const std::string& ANom) {
    auto& statuts = TableDeBase<TXiStatut>(FBase);
    // Added for the first teacher only, as later calls find the table filled. Its number is not
    // assigned below: this method leaves the teacher's status as NouvelArticle and Creer set it.
    if (statuts.NombreArticles() == 0)
      statuts.Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    auto& professeurs = TableDeBase<TXiProfesseur>(FBase);
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    // The loop serves only to take the first profile in the table's order. With no profile in the
    // base, NumeroAutorisation keeps the value NouvelArticle gave it, so
    // CreerLignesSpecialesWebEssai, which makes one, should run first.
    for (uint32_t profil : TableDeBase<TXiAutorisationProfesseur>(FBase)) {
      professeur.NumeroAutorisation = profil;
      break;
    }
    professeur.NumeroAuthentifiant = FCompte;
    professeur.NumeroAuthentifiantENT = FCompte;
    professeur.NumeroAuthentifiantDalvarin = FCompte;
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(FBase);
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(professeur);
  }

 private:
  TBaseXiMrv& FBase;
  uint32_t FCompte = 0;
};

}  // namespace calvane
