/*
 * Creates a base, puts the server image on it, has the image instantiate the tables for one
 * version, then seeds the default rows and offers helpers that add rows and return their numbers.
 * A helper takes the numbers that earlier helpers returned, so a class comes before its parts and
 * a course before its links. Classes, parts, teachers and rooms are written through
 * TCustomXi::Creer with an identifier from a counter they share; subjects, weights, courses and
 * links go through their table's own Creer.
 */
#pragma once

// A school base of the server built in code, with the rows a new course, a
// class part or a class-subject weight point to, for the engine's tests.

#include <memory>
#include <string>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane::essai {

// The server's image, whose events a test raises as a load would.
class TImageCalculEssai : public TCvlRuzBaseServeurHttp {
 public:
  using TCvlRuzBaseServeurHttp::TCvlRuzBaseServeurHttp;
  using TRuzBase::ActiverEtat;
  using TRuzBase::Publier;
};

class TBaseCalculEssai {
 public:
  // The order counts: the seeding at the end fetches tables from the base, so it follows the call
  // that instantiates them. Each default is made in two steps, first the row, then its number
  // handed to the table as the predefined one.
  TBaseCalculEssai() {
    EnregistrerStockageScolaire();
    const TypeVersion version{24, 0, 0, 0};
    Image = CreerPossede<TImageCalculEssai>(*Base, version, InstanciateursTablesMrv(),
                                            TContexteAcceptationFichierMrv{});
    Image->InstancierPourVersion(version, false);
    Services = std::make_unique<TServicesBaseEssai>(*Base);
    auto& alternances = TableDeBase<TXiAlternance>(*Base);
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& matieres = TableDeBase<TXiMatiere>(*Base);
    MatiereVide = matieres.Creer(matieres.NouvelArticle());
    matieres.SetMatiereVide(MatiereVide);
    auto& modalites = TableDeBase<TXiModalite>(*Base);
    modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    auto& ponderations = TableDeBase<TXiPonderation>(*Base);
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
  }
  // Services and image were both built on *Base, so they are released first, services before
  // image. Base is declared ahead of them and goes last.
  ~TBaseCalculEssai() {
    Services.reset();
    Image.reset();
  }

  // The identity of a row made without the table's checks.
  uint32_t NouvelIdent() { return ++FDernierIdent; }

  template <class X>
  X& Table() {
    return TableDeBase<X>(*Base);
  }

  uint32_t Classe(const std::string& ANom) {
    TypeClasse classe = Table<TXiClasse>().NouvelArticle();
    classe.Nom = ANom;
    // The qualified call below does not run an override of Creer in the table class, so the row
    // brings its own identifier.
    classe.Ident = NouvelIdent();
    // Without the rows a whole class points to (constraints, report model).
    return Table<TXiClasse>().TCustomXi::Creer(&classe);
  }
  uint32_t Partie(uint32_t AClasse, const std::string& ANom) {
    TypePartieDeClasse partie = Table<TXiPartieDeClasse>().NouvelArticle();
    partie.Nom = ANom;
    partie.NumeroClasse = AClasse;
    partie.Ident = NouvelIdent();
    return Table<TXiPartieDeClasse>().TCustomXi::Creer(&partie);
  }
  uint32_t Professeur(const std::string& ANom, int32_t AOccurences = 0) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    // Zero keeps the count that NouvelArticle gave, whereas Salle stores whatever count it
    // receives, zero included.
    if (AOccurences) professeur.NombreDOccurences = AOccurences;
    professeur.Ident = NouvelIdent();
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  uint32_t Salle(const std::string& ANom, int32_t AOccurences = 1) {
    TypeSalle salle = Table<TXiSalle>().NouvelArticle();
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurences;
    salle.Ident = NouvelIdent();
    return Table<TXiSalle>().TCustomXi::Creer(&salle);
  }
  uint32_t Matiere(const std::string& ALibelle) {
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = ALibelle;
    return Table<TXiMatiere>().Creer(matiere);
  }
  uint32_t Poids(uint32_t AClasse, uint32_t AMatiere, int32_t APoids) {
    return Table<TXiRelationClasseMatiere>().Creer(
        TypeRelationClasseMatiere{0, AClasse, AMatiere, APoids});
  }
  // Writes the row twice, because a course without a given father is its own father and its number
  // is known only after Creer. If Creer returns 7, NumeroCoursPere becomes 7 with APere 0, and 3
  // with APere 3. The row is read back before the second write so that what the table stored at
  // creation is kept.
  uint32_t Cours(uint32_t AMatiere = 0, TypeParenteCours AParente = CoursSimple,
                 uint32_t APere = 0) {
    auto& cours = Table<TXiCours>();
    TypeCours ligne = cours.NouvelArticle();
    if (AMatiere) ligne.NumeroMatiere = AMatiere;
    ligne.Parente = AParente;
    const uint32_t numero = cours.Creer(ligne);
    ligne = cours.Donnees(numero);
    ligne.NumeroCoursPere = APere ? APere : numero;
    cours.Modifier(numero, ligne);
    return numero;
  }
  uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                uint32_t AMatiere = 0) {
    auto& liens = Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ANumero;
    // The link itself excludes no week, so the weeks of the course decide when the resource is
    // held.
    lien.DomaineRelation = TypeDomaine::Plein();
    if (AMatiere) lien.NumeroMatiere = AMatiere;
    return liens.Creer(lien);
  }

  std::unique_ptr<TBaseXiMrv> Base = CreerBaseXi<TBaseXiMrv>();
  std::unique_ptr<TImageCalculEssai> Image;
  std::unique_ptr<TServicesBaseEssai> Services;
  uint32_t MatiereVide = 0;

 private:
  // Incremented before use: the first identifier given is 100001.
  uint32_t FDernierIdent = 100000;
};

}  // namespace calvane::essai
