/*
 * Declares three stored records of a sanction, one table class for each, and the function that
 * chooses among them by the version of the base. The records of bases from 22 on share their
 * fields through a pair of macros, while the oldest record is written out by hand. Every class
 * turns its record into the same TypeSanction, so the rest of the program sees one shape whatever
 * the age of the base. Only the current class also overrides the way back, from article to record.
 */
#pragma once

// The stored form of the table "SANCTION". Bases before 23 lack the web
// publication; bases before 22 gave a length in days, weeks or months and
// no requesting person.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// The fields common to the two records from 22 on. A change here alters the record of older bases
// as well, so a field that is new to the current form belongs in TypeRuzSanction instead, as
// PublicationWeb does.
#define CALVANE_CHAMPS_RUZ_SANCTION                          \
  uint32_t Ident = 0;                                        \
  TDateTime DateDemande = 0;                                 \
  TDateTime DateEffective = 0;                               \
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif; \
  uint32_t IdentIndividu = 0;                                \
  uint32_t IdentObjetDossier = 0;                            \
  uint32_t IdentNatureSanction = 0;                          \
  uint32_t IdentEleve = 0;                                   \
  uint32_t IdentPersonnel = 0;                               \
  TDateTime DateDebut = 0;                                   \
  TDateTime DateFin = 0;                                     \
  std::string Commentaire;                                   \
  float NombreDeJours = 0;                                   \
  TypeDemiJournee DemiJourneeDebut = Matin;                  \
  uint32_t IdentLettreType = 0;                              \
  uint32_t IdentSMSType = 0;                                 \
  bool LettreEnvoyee = false;                                \
  bool SMSEnvoye = false;                                    \
  TypeGenreSursis Sursis = GSU_SansSursis;                   \
  float DureeSursis = 0;                                     \
  TDateTime DateDeFinDeSursis = 0;                           \
  std::string Circonstances;                                 \
  uint32_t IdentStructureAccueil = 0;

#define CALVANE_NOMS_RUZ_SANCTION                                                               \
  Ident, DateDemande, DateEffective, GenreIndividu, IdentIndividu, IdentObjetDossier,           \
      IdentNatureSanction, IdentEleve, IdentPersonnel, DateDebut, DateFin, Commentaire,         \
      NombreDeJours, DemiJourneeDebut, IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye, \
      Sursis, DureeSursis, DateDeFinDeSursis, Circonstances, IdentStructureAccueil

// The current record: the shared fields followed by what came with 23.
struct TypeRuzSanction {
  CALVANE_CHAMPS_RUZ_SANCTION
  bool PublicationWeb = false;
};
// The empty parentheses say that the struct has no base class. The macro expands inside the second
// list, so PublicationWeb simply becomes its last name.
BOOST_DESCRIBE_STRUCT(TypeRuzSanction, (), (CALVANE_NOMS_RUZ_SANCTION, PublicationWeb))

struct TypeRuzSanctionMrvAvant23_0_0 {
  // Nothing is added, so the absent web publication has to be supplied by the class that reads
  // this record.
  CALVANE_CHAMPS_RUZ_SANCTION
};
// Kept separate from the current description, so that walking it never meets PublicationWeb.
BOOST_DESCRIBE_STRUCT(TypeRuzSanctionMrvAvant23_0_0, (), (CALVANE_NOMS_RUZ_SANCTION))

#undef CALVANE_CHAMPS_RUZ_SANCTION
#undef CALVANE_NOMS_RUZ_SANCTION

struct TypeRuzSanctionMorvexAvant22_0_0 {
  // The names match those of the later records wherever the field is the same, which lets one
  // template read all three.
  uint32_t Ident = 0;
  TDateTime DateDemande = 0;
  uint32_t IdentObjetDossier = 0;
  uint32_t IdentNatureSanction = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentPersonnel = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  std::string Commentaire;
  // Meaningful only together with GenreDuree, which gives its unit; reading turns the pair into
  // NombreDeJours.
  float Duree = 0;
  // Kept as a byte: an unknown kind gives no days.
  uint8_t GenreDuree = DS_Jour;
  TypeDemiJournee DemiJourneeDebut = Matin;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
};
// Duree and GenreDuree appear here in place of NombreDeJours, and there is no effective date,
// requesting person, suspension, circumstances or host structure.
BOOST_DESCRIBE_STRUCT(TypeRuzSanctionMorvexAvant22_0_0, (),
                      (Ident, DateDemande, IdentObjetDossier, IdentNatureSanction, IdentEleve,
                       IdentPersonnel, DateDebut, DateFin, Commentaire, Duree, GenreDuree,
                       DemiJourneeDebut, IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye))

// The requesting person: the administration is nobody in particular; staff
// and teachers are found in their tables; any other kind is reported and
// kept as 0.
class TRuzSanction : public TRuzXiMrvType<TXiSanction, TypeRuzSanction> {
  CALVANE_CLASSE(TRuzSanction, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // The implementation ignores AMode, here and in the older classes.
  void RuzVersArticle(const TypeRuzSanction& ARuz, TypeSanction& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // Neither AMode nor ANumero affects the record: it depends on the article and on the tables of
  // the base.
  void ArticleVersRuz(const TypeSanction& AArticle, TypeRuzSanction& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Overrides reading only. An article loaded through it has PublicationWeb set to false.
class TRuzSanctionMrvAvant23_0_0
    : public TRuzXiMrvTypeAncien<TXiSanction, TypeRuzSanctionMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzSanctionMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzSanctionMrvAvant23_0_0& ARuz, TypeSanction& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Overrides reading only, and fills in the administration as the requesting person and the date of
// the request as the effective date.
class TRuzSanctionMorvexAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiSanction, TypeRuzSanctionMorvexAvant22_0_0> {
  CALVANE_CLASSE(TRuzSanctionMorvexAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzSanctionMorvexAvant22_0_0& ARuz, TypeSanction& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The first parameter is there for its type alone: it tells this overload from those of the other
// tables, such as the one for TXiSessionConseil.
TRuzXi* InstancierTableStockee(const TXiSanction*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource text of the unknown requesting person.
void EnregistrerRuzTableMrv_Sanction();

}  // namespace calvane
