#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/moyennes/CacheMoyennesClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/impression/CacheAffichageServices.h"
#include "web/impression/CvlAffService.h"
#include "web/impression/ImprimableBulletinReleve.h"
#include "web/impression/ListeBulletin.h"

namespace calvane {

class TOptionsBulletin;

using TypeZonesPiedBulletin = TEnsemble<TypeBlocsPiedDeBulletin, BPB_VieScolaire, BPB_Signataire>;

// Prints one report card per record of its print source, a pupil's or a class's: on each page
// the header and the column titles, then the service rows, and after the last service the
// general averages. Each card is one document.
class TImprimableBulletin : public TImprimableBulletinReleve {
 public:
  TImprimableBulletin(TRapport& ARapport, TBaseXiMrv& ABase, bool AModeConseil,
                      TypeGenreListe AGenreListe);

  TOptionsBulletin& GetOptionsBulletin() const;
  TListeBulletin* GetListeBulletin() const;

  // One list per record of the source; a record whose period and class differ in scheme
  // drops the whole source. The lists share one cache of their classes' passes over their
  // pupils, dropped when the generation ends.
  void InitialiserImpression() override;
  void TerminerImpression() override;
  // The template's portrait flag of the current card.
  TPrinterOrientation GetOrientationCourante() override;
  void InitialiserColonnes(TBlocImpression& ABloc) override;
  bool ImprimerListe(TBlocImpression& ABloc, bool APageVierge) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc) override;
  bool ImprimerTitreListe(TBlocImpression& ABloc, bool APageVierge) override;
  int32_t HauteurTitreListe(TBlocImpression& ABloc, bool APageVierge) override;
  virtual int32_t ImprimerEnteteBulletin(TBlocImpression& ABloc, bool APremierePage,
                                         bool ATestHauteur);
  // After the last service: the general averages row, or the notice of a card without
  // service. With ATest nothing is drawn and the line stays; the answer is the height.
  int32_t ImprimerPiedBulletin(TBlocImpression& ABloc, bool ATest);
  // The footer zones the card shows.
  TypeZonesPiedBulletin ZonesPiedAffichees() const;
  bool ZonePiedEncadree(TypeBlocsPiedDeBulletin AZone) const;
  // False for a zone painted white (the internships').
  bool CouleurZonePied(TypeBlocsPiedDeBulletin AZone, TColor& ACouleur) const;
  // Each shown zone between half rows of the appraisal font, painted and framed as the template
  // says; false when none is shown.
  bool ImprimerZonesPied(TBlocImpression& ABloc, bool ATest);
  void ImprimerZonePied(TBlocImpression& ABloc, TypeBlocsPiedDeBulletin AZone, bool ATest);
  // A titled text on the rows below the line; ruled rows to write on when there is nothing to
  // print and the zone must show. False when nothing was laid out.
  bool EcrireZoneTexte(TBlocImpression& ABloc, bool ATest, const std::string& ATitre,
                       bool ATitreSeul, std::string_view ASeparateur, bool AToujours,
                       const std::string& ATexte);
  // The text of general appraisal AEntree (0 to 7); entry 7 is the mention, summed up over the
  // class on a class card.
  std::string TexteAppreciationGenerale(uint32_t AEntree) const;
  // The pupil's orientation of entry AEntree (1 to 6) and rank ARang: its label, speciality and
  // option; empty when the entry is not shown or has no such row. A family's wish adds its
  // complement; with AReponse, the council's answer to that wish instead.
  std::string TexteOrientation(uint32_t AEntree, uint32_t ARang, bool AReponse = false) const;
  // Two titled texts side by side, each in half of the line; ruled under the left one when
  // there is nothing to print. False when nothing was laid out.
  bool EcrireZoneTexteDouble(TBlocImpression& ABloc, bool ATest, const std::string& ATitreGauche,
                             std::string_view ASeparateur, bool AToujours,
                             const std::string& ATexteDroite, const std::string& ATexteGauche,
                             const std::string& ATitreDroite);
  // A certificate line: its bold label and its value.
  struct TypeLigneCertificat {
    std::string Libelle;
    std::string Valeur;
  };
  // The certificate lines of the pupil's card: computer literacy at each stage it was validated,
  // road safety, first aid, as the template shows them.
  std::vector<TypeLigneCertificat> LignesCertificats() const;
  // One row of the competence table: the pillar, a language's subject, the validation date
  // when the level counts as acquired.
  struct TypeLigneCompetence {
    bool EstPilierLVE = false;
    std::string LibellePilier;
    std::string LibMatiereLVE;
    std::string LibResultat;
  };
  struct TypePalierCompetences {
    std::string Libelle;
    std::vector<TypeLigneCompetence> Lignes;
  };
  // The stages where the pupil has validations of the pillars the template shows, pillar by
  // pillar; of the languages only the validation the exam takes.
  std::vector<TypePalierCompetences> PaliersCompetences() const;
  // "count label" of each mention given to the class's pupils on the card's period, " - " between.
  std::string ResumeMentions(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const;

  // The picture's PNG bytes; empty when the resource is missing.
  static std::vector<uint8_t> ImageEvolution(const char* ANom);

  TypeBulletin FBulletin;
  bool FPourClasseJointe = false;
  bool FModeConseil;
  TypeGenreListe FGenreListe;
  // The web user the cards are made for; none for the administration's prints.
  TDroitsUtilisateurBulletin FUtilisateur;
  // The base's kept figures (TFiguresClasseRetenues) during a generation, null outside one.
  TCacheMoyennesClasse* FCacheMoyennes = nullptr;
  TCacheAffichageServices* FCacheServices = nullptr;

 protected:
  bool FEditionWeb = false;

 private:
  void PoliceStandard(TCanvas& ACanvas, bool AGras) const;
  int32_t ImprimerTitres(TBlocImpression& ABloc, bool APremierePage, bool ATest);
  void ImprimerService(TBlocImpression& ABloc, bool ADebutPage);
  // The grouping's band left of the subject column, from where its mark began down to ABas,
  // its label turned; with a title line, that line across the card.
  void DessinerMarqueRegroupement(TBlocImpression& ABloc, int32_t ANumColonne, int32_t ABas);
  void ImprimerElement(TBlocImpression& ABloc, const TListeService& AService, int32_t AElement,
                       int32_t AHaut, int32_t AHauteur, int32_t ABasService, bool ANouvellePage);
  void ImprimerMoyennesGenerales(TBlocImpression& ABloc);
  void ImprimerVieScolaire(TBlocImpression& ABloc, bool ATest);
  void ImprimerSignataires(TBlocImpression& ABloc, bool ATest);
  void ImprimerAppreciationsGenerales(TBlocImpression& ABloc, bool ATest,
                                      std::initializer_list<uint32_t> AEntrees);
  bool AppreciationGeneraleAffichee(uint32_t AEntree) const;
  bool OrientationAffichee(uint32_t AEntree) const;
  void ImprimerOrientations(TBlocImpression& ABloc, bool ATest);
  void ImprimerCertificats(TBlocImpression& ABloc, bool ATest);
  // A table per stage: the pillar, the date it was validated.
  void ImprimerCompetences(TBlocImpression& ABloc, bool ATest);
  // Each internship of the card's period: its subject and company, then its referent teachers'
  // and tutors' appraisals.
  void ImprimerStages(TBlocImpression& ABloc, bool ATest);
  int32_t HauteurLignePied() const;
  // The first line of ATexte in APremiereLigne, the rest below from AGaucheSuite; the height of
  // that rest.
  int32_t EcrireTexteColonne(TCanvas& ACanvas, const TRect& APremiereLigne, int32_t AGaucheSuite,
                             int32_t ABas, std::string_view ASeparateur, bool ATest,
                             const std::string& ATexte) const;
  // A blank card, or one without any appraisal or orientation text.
  bool SansTextePied() const;
  bool EstBulletinEleve() const;
  // The trend's picture centred in the cell; nothing for no trend.
  void DessinerEvolution(TCanvas& ACanvas, const TRect& ARect, TypeEvolution AEvolution) const;
  TRect Cellule(const TBlocImpression& ABloc, int32_t ANumColonne, int32_t AHaut,
                int32_t AHauteur) const;
  std::string TexteValeur(int32_t AIdentifiant, uint32_t AElement) const;
  std::string TexteValeurGenerale(int32_t AIdentifiant) const;
};

// The edition the server prints for a web user: the orientation is the report options', the
// header is the web one.
class TImprimableBulletinTRV : public TImprimableBulletin {
 public:
  TImprimableBulletinTRV(TRapport& ARapport, TBaseXiMrv& ABase, bool AModeConseil,
                         TypeHttpRessource AGenreUtilisateur, uint32_t ANumeroUtilisateur,
                         TypeGenreListe AGenreListe);

  TPrinterOrientation GetOrientationCourante() override;
  int32_t ImprimerEnteteBulletin(TBlocImpression& ABloc, bool APremierePage,
                                 bool ATestHauteur) override;

  uint32_t FNumeroUtilisateur;
  TypeHttpRessource FGenreUtilisateur;
};

}  // namespace calvane
