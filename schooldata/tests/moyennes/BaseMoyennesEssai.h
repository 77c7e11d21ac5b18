#pragma once

// The grading base of the notation tests with what the averages read: terms
// ending on 30 November and 8 March, a first semester ending on 25 January
// (the year parameters hold the next period's first day); Martin in 3A and
// Durand in 3B all year; assessments, their links and grades made in one
// call, a service attached to another; the grading context zeroed before and after each test.

#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "schooldata/tests/notes/NoteEssai.h"

namespace calvane::essai {

class TBaseMoyennesEssai : public TBaseNotationEssai {
 public:
  TBaseMoyennesEssai() {
    TContexteNotation::Instance().Reinitialiser();
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    annee.SetDateFinPeriodeNotation(PremierTrimestre, EncoderDate(2025, 12, 1));
    annee.SetDateFinPeriodeNotation(SecondTrimestre, EncoderDate(2026, 3, 9));
    annee.SetDateFinPeriodeNotation(PremierSemestre, EncoderDate(2026, 1, 26));
    Membre(FEleve3A, TypeGenreRessource::Classe, F3A);
    Membre(FEleve3B, TypeGenreRessource::Classe, F3B);
  }
  ~TBaseMoyennesEssai() { TContexteNotation::Instance().Reinitialiser(); }

  uint32_t T(int32_t AIndice) const { return FPredefinies[AIndice]; }

  struct TDevoirEssai {
    TDateTime Date = EncoderDate(2025, 10, 6);
    uint32_t Principale = 0;
    uint32_t Secondaire = 0;
    TypeNote Coefficient = N(1);
    TypeNote Bareme = N(20);
    bool Facultatif = false;
    bool Bonus = false;
    TDateTime Publication = 0;
  };
  // An assessment linked to the service in its periods.
  uint32_t Devoir(uint32_t AService, const TDevoirEssai& ADevoir) {
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.NumeroService = AService;
    devoir.DateDevoir = ADevoir.Date;
    devoir.Coefficient = ADevoir.Coefficient;
    devoir.Bareme = ADevoir.Bareme;
    devoir.Facultatif = ADevoir.Facultatif;
    devoir.Bonus = ADevoir.Bonus;
    devoir.DatePublication = ADevoir.Publication != 0 ? ADevoir.Publication : ADevoir.Date;
    const uint32_t numero = Table<TXiDevoir>().Creer(devoir);
    Lien(numero, AService, ADevoir.Principale, ADevoir.Secondaire);
    return numero;
  }
  uint32_t Lien(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire) {
    TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
    lien.NumeroDevoir = ADevoir;
    lien.NumeroService = AService;
    lien.NumeroPeriodeNotationPrincipale = APrincipale;
    lien.NumeroPeriodeNotationSecondaire = ASecondaire;
    return Table<TXiRelationDevoirService>().Creer(lien);
  }
  // AService's grades read into ARattache's averages with its attached services; none for 0.
  void Attacher(uint32_t AService, uint32_t ARattache) {
    auto& services = Table<TXiService>();
    TypeService service = services.Donnees(AService);
    service.IdentServiceRattachement = ARattache != 0 ? services.Donnees(ARattache).Ident : 0;
    services.Modifier(AService, service);
  }
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
    return Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, ANote, AEleve, ADevoir});
  }
  uint32_t ReglagesClasse(uint32_t AClasse, uint32_t APeriode, TypeNote ACoefficient,
                          TDateTime AClotureVS = 0,
                          TypeArrondiNote AArrondi = TypeArrondiNote::PasDArrondi) {
    auto& relations = Table<TXiRelationPeriodeNotationClasse>();
    TypeRelationPeriodeNotationClasse relation = relations.NouvelArticle();
    relation.NumeroClasse = AClasse;
    relation.NumeroPeriodeNotation = APeriode;
    relation.Coefficient = ACoefficient;
    relation.Arrondi = static_cast<uint8_t>(AArrondi);
    relation.DateClotureVS = AClotureVS;
    return relations.Creer(relation);
  }
  // The context of a request for the period (0: none) with that choice.
  void Contexte(TypeChoixNotation AChoix, uint32_t APeriode,
                TypeGenreNotation AGenre = Trimestrielle) {
    TContexteNotation& contexte = TContexteNotation::Instance();
    contexte.InitialiserChoixParNotationParGenre();
    contexte.ChoixNotationCourant = AChoix;
    contexte.NumeroPeriodeNotationCourante = APeriode;
    contexte.GenreNotationCourant = AGenre;
    if (APeriode != 0 && AGenre <= Multiple)
      contexte.ChoixParNotationParGenre[AGenre] =
          TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(*FBase, APeriode);
    ReconstruirePeriodeNotationCalcul(*FBase);
  }
};

}  // namespace calvane::essai
