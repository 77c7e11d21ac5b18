/*
 * Declares the guardian row and its table. The row keeps names, flags and counts itself and points
 * to other tables by number for address, accounts, civility, profession and situation. Index
 * searches return lists of numbers, and the inline contact readers pass through the private
 * Coordonnees, which fetches a copy of the address row.
 */
#pragma once

// The pupils' guardians: the persons who receive the school's information
// about a pupil. The link between a pupil and his guardians is a relation
// table of its own (TXiRelationEleveResponsable).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/texte/ChaineCompacte.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"

namespace calvane {

class TBaseXi;

struct TypeResponsable {
  uint32_t Ident = 0;
  TChaineCompacte Nom;
  TChaineCompacte Prenoms;
  uint32_t NumeroSituation = 0;
  uint32_t NumeroCivilite = 0;
  // False in a bare structure, but InitialiserNouvelArticle sets it, like
  // DestinataireInfosGenerales, to true for a new row.
  bool EstExtrait = false;
  uint32_t NumeroProfession = 0;
  // A bare structure starts at 0, which counts as assigned; the marker for unassigned comes from
  // InitialiserNouvelArticle.
  uint32_t IdPrv = 0;  // 0xFFFFFFFF: not yet assigned
  bool EstDelegue = false;
  bool DestinataireInfosGenerales = false;
  uint32_t NbEnfantsACharge = 0;
  uint32_t NbEnfantsSecondDegre = 0;
  uint32_t NbEnfantsEtablissement = 0;
  // Row in the table of coordonnees. Several guardians may share one, which is why
  // ResponsablesDeCoordonnees returns a list.
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  uint32_t NumeroLiveEdu = 0;
  uint32_t IdentSconet = 0;
};
// The names used as strings for the indexes and references are the names listed here, so renaming
// a field means changing both places.
BOOST_DESCRIBE_STRUCT(TypeResponsable, (),
                      (Ident, Nom, Prenoms, NumeroSituation, NumeroCivilite, EstExtrait,
                       NumeroProfession, IdPrv, EstDelegue, DestinataireInfosGenerales,
                       NbEnfantsACharge, NbEnfantsSecondDegre, NbEnfantsEtablissement,
                       NumeroCoordonnees, NumeroAuthentifiant, NumeroAuthentifiantENT,
                       NumeroAuthentifiantCAS, NumeroAuthentifiantImportENT, NumeroLiveEdu,
                       IdentSconet))

class TXiResponsable : public TXiMrv<TypeResponsable> {
  CALVANE_CLASSE(TXiResponsable, TXiMrv<TypeResponsable>)

 public:
  static std::unique_ptr<TXiResponsable> CreerDansBase(TBaseXi& ABase);
  // The largest uint32_t serves as the marker, because 0 is treated as an assigned identifier.
  static constexpr uint32_t kIdPrvNonAttribue = 0xFFFFFFFF;

  TXiResponsable(TXiAuthentifiant& AAuthentifiants, TXiCivilite& ACivilites,
                 TXiCoordonnees& ACoordonnees, TXiLiveEdu& ALiveEdu, TXiProfession& AProfessions,
                 TXiSituation& ASituations);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeResponsable& AArticle) const override;
  // Unassigned identifiers may repeat; assigned ones are unique.
  int32_t PredicatIdPrv(const TypeResponsable& AResponsable) const {
    // For example 0xFFFFFFFF gives modeNonUnique, while 0 or 42 gives modeUnique, so two rows
    // can't both hold 42.
    return AResponsable.IdPrv == kIdPrvNonAttribue ? modeNonUnique : modeUnique;
  }

  // Returns 0 for the unassigned marker, without consulting the index.
  uint32_t ResponsableDIdPrv(uint32_t AIdPrv);
  std::vector<uint32_t> ResponsablesDeAuthentifiant(uint32_t ANumero);
  std::vector<uint32_t> ResponsablesDeAuthentifiantCAS(uint32_t ANumero);
  std::vector<uint32_t> ResponsablesDeAuthentifiantENT(uint32_t ANumero);
  std::vector<uint32_t> ResponsablesDeCivilite(uint32_t ANumero);
  std::vector<uint32_t> ResponsablesDeCoordonnees(uint32_t ANumero);
  std::vector<uint32_t> ResponsablesDeProfession(uint32_t ANumero);
  std::vector<uint32_t> ResponsablesDeSituation(uint32_t ANumero);
  std::vector<uint32_t> ResponsablesDeNomPrenoms(const std::string& ANom,
                                                 const std::string& APrenoms, bool ATolerant);
  // Ignores spaces, hyphens, case and accents, so it also finds spellings that the tolerant form
  // of ResponsablesDeNomPrenoms leaves out, at the price of a walk through the whole table.
  std::vector<uint32_t> ResponsablesHomonymes(std::string_view ANom,
                                              std::string_view APrenoms) const;
  // The first responsible other than AExclu (0: nobody excluded) with those names, civility and
  // first address line.
  uint32_t ResponsableDeNomPrenomsCiviliteAdresse(const std::string& ANom,
                                                  const std::string& APrenoms, bool ATolerant,
                                                  uint32_t ANumeroCivilite,
                                                  const std::string& AAdresse1,
                                                  uint32_t AExclu = 0);
  // Replaces the whole of ACoordonnees. Prefer it to the single readers below when several contact
  // fields are needed, since each of those fetches the address again.
  void CoordonneesDeResponsable(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
  uint32_t IdentDeResponsable(uint32_t ANumero) const;
  bool EstDelegue(uint32_t ANumero) const;
  // Raises EExceptionArticleInexistant for a missing guardian.
  bool DestinataireInfosGenerales(uint32_t ANumero) const;
  uint32_t NumeroVilleDeResponsable(uint32_t ANumero) const;
  std::string NomVille(uint32_t ANumero) const;
  // For a missing guardian, this and the next two answer with the flag of the row that
  // ArticleOuDefaut gives for number 0.
  bool SMSAutorise(uint32_t ANumero) const { return Coordonnees(ANumero).SMSAutorise; }
  bool EmailAutorise(uint32_t ANumero) const { return Coordonnees(ANumero).EmailAutorise; }
  bool CourrierPapierAutorise(uint32_t ANumero) const {
    return Coordonnees(ANumero).CourrierPapierAutorise;
  }
  bool AUnPortable(uint32_t ANumero) const;
  // Overwrites ATexte rather than appending to it, as do the other readers with an output text.
  void Adresse1(uint32_t ANumero, std::string& ATexte) const {
    ATexte = Coordonnees(ANumero).Adresse1;
  }
  void Adresse2(uint32_t ANumero, std::string& ATexte) const {
    ATexte = Coordonnees(ANumero).Adresse2;
  }
  void Adresse3(uint32_t ANumero, std::string& ATexte) const {
    ATexte = Coordonnees(ANumero).Adresse3;
  }
  void Adresse4(uint32_t ANumero, std::string& ATexte) const {
    ATexte = Coordonnees(ANumero).Adresse4;
  }
  void CodePostal(uint32_t ANumero, std::string& ATexte) const {
    ATexte = Coordonnees(ANumero).CodePostal;
  }
  void TelephoneFixe(uint32_t ANumero, std::string& ATexte) const {
    ATexte = Coordonnees(ANumero).TelephoneFixe;
  }
  void AutreTelephone(uint32_t ANumero, std::string& ATexte) const {
    ATexte = Coordonnees(ANumero).AutreTelephone;
  }
  // The number without its dialling code, which IndicatifPortable gives separately.
  void NumeroPortable(uint32_t ANumero, std::string& ATexte) const {
    ATexte = Coordonnees(ANumero).TelephonePortable.Numero;
  }
  void IndicatifPortable(uint32_t ANumero, std::string& ATexte) const {
    ATexte = Coordonnees(ANumero).TelephonePortable.Indicatif;
  }
  void Email(uint32_t ANumero, std::string& ATexte) const { ATexte = Coordonnees(ANumero).Email; }
  std::vector<uint32_t> ResponsablesDeVille(uint32_t ANumeroVille) const;
  std::vector<uint32_t> ResponsablesDEmail(std::string_view AEmail) const;
  // Whether the second address says something else than the first; an empty
  // field of the second never counts.
  bool AdresseDifferente(uint32_t ANumero1, uint32_t ANumero2) const;

  // Gives the index on Nom, Prenoms, NumeroCivilite and NumeroCoordonnees, for callers that walk
  // it themselves.
  TIndex* IndexNom() const { return FIndexNom; }

 private:
  // Returns by value, so the result is the caller's own, at the cost of a copy per call.
  TypeCoordonnees Coordonnees(uint32_t ANumero) const {
    TypeCoordonnees coordonnees;
    CoordonneesDeResponsable(ANumero, coordonnees);
    return coordonnees;
  }
  std::vector<uint32_t> Liste(TIndex* AIndex, uint32_t TypeResponsable::*AChamp, uint32_t AValeur);

  // References fixed at construction: the six tables must outlive this one.
  TXiAuthentifiant& FAuthentifiants;
  TXiCivilite& FCivilites;
  TXiCoordonnees& FCoordonnees;
  TXiLiveEdu& FLiveEdu;
  TXiProfession& FProfessions;
  TXiSituation& FSituations;
  // These pointers get their values in the constructor body, one index creation each.
  TIndex* FIndexNom;
  TIndex* FIndexIdPrv;
  TIndex* FIndexAuthentifiantENT;
  TIndex* FIndexIdentSconet;
  TIndex* FIndexAuthentifiant;
  TIndex* FIndexAuthentifiantCAS;
  TIndex* FIndexAuthentifiantImportENT;
  TIndex* FIndexCivilite;
  TIndex* FIndexCoordonnees;
  TIndex* FIndexLiveEdu;
  TIndex* FIndexProfession;
  TIndex* FIndexSituation;
};

}  // namespace calvane
