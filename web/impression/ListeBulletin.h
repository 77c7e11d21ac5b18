#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "web/impression/CvlAffBulletin.h"
#include "web/impression/DroitsUtilisateurBulletin.h"
#include "web/impression/ImprimableBulletinReleve.h"

namespace calvane {

class TBaseXiMrv;
class TCacheAffichageServices;
class TCacheMoyennesClasse;
class TOptionsBulletin;

enum TypeBulletinImp : uint8_t { impBulletinEleve, impBulletinClasse };

// The list of one service of a report card: element 0 the subject, then its sub-services when
// they are shown; or the closing element of the general averages and footer zones.
class TListeService : public TListe {
 public:
  TListeService(TypeInfosAffichageBulletin& AAffichage, uint32_t ANumeroPointeurAff,
                bool AEstTotal);

  // Makes the service's display row current; false when it does not exist.
  bool AccederAffichageService() const;
  bool EstUnRegroupement() const;
  bool AvecTitreRegroupement() const;
  // A teacher line follows the subject line.
  bool AvecProfSousMatiere() const;
  // A sub-service shows its subject and its teacher on two lines.
  bool AvecDeuxLignesMatiereProf() const;
  int32_t NombreLignesMatiere() const;
  int32_t NombreLignesSousService() const;
  // Each sub-service has its own appraisal row.
  bool AvecAppreciationSousService() const;
  // The rows the service still takes: its current element's, the subject repeated on a new page.
  int32_t NombreSectionsSurParcours(bool ANouvellePage) const;
  // Rows of the elements from the current one to AElements - 1, with the repeated subject line
  // of a service already begun.
  int32_t NombreLignesElements(int32_t AElements) const;

  uint32_t FNumeroPointeurAff;
  bool FEstTotal;

 private:
  const TypeAffichageBulletin* Bloc() const;

  TypeInfosAffichageBulletin& FAffichage;
};

// The body of one report card: its services, then its closing element; it builds the card's
// display once, measures its services, fits the list font to the row height and simulates its
// pagination for the row-height search.
class TListeBulletin : public TListeBulletinReleve {
 public:
  TListeBulletin(TBaseXiMrv& ABase, const TypeInfosImpression& AInfos,
                 TypeBulletinImp AGenreBulletin, bool ABulletinVierge, TOptionsBulletin& AOptions,
                 bool ABulletinClasseJoint, bool AModeConseil);

  void ConstruireAffichage();
  TListeService* GetListeService() const;
  bool ExisteUnRangSurMatiere() const;
  // The text of the current service's appraisal of that rank (1 to 3) on its element (0 the
  // subject); empty on a blank card, and on a sub-service unless appraisals go by sub-service.
  std::string GetAppreciationCourante(uint32_t ARangAppreciation, uint32_t AIndiceService);

  int32_t GetMargesV() const;
  int32_t GetMargesH() const;
  int32_t GetHauteurLigne() const { return 2 * GetMargesV() + FTaillePoliceStandardEnPixels; }
  TRect RectReduitDesMargesStandard(const TRect& ARect) const;
  void InitialiserTaillePolice();
  // A base row holds three text rows: the font shrinks to fit, never below its minimum.
  void AdapterTaillePolice(int32_t AHauteurCelluleStandard);
  // The current service's height, cut to what fits above the block's reserve when it may be
  // cut or does not fit AHauteurDisponible.
  int32_t HauteurServiceCourant(TBlocImpression& ABloc, int32_t AHauteurDisponible);
  // The tallest of the current service's appraisals on element AIndiceService, wrapped in the
  // appraisal font at the width its cell leaves inside its margins, those margins added; 0
  // without appraisal.
  int32_t GetHauteurMaxLignesAppreciations(TBlocImpression& ABloc, uint32_t AIndiceService);
  // Element AElement of the current service: its rows, one more for the subject repeated on a
  // new page; when rows grow to their appraisals and each sub-service has its own, at least
  // what its appraisals need below a grouping's title line.
  int32_t HauteurElement(TBlocImpression& ABloc, int32_t AElement, bool ANouvellePage);

  void InitialiserParcoursVertical(int32_t AValeur) override;
  bool EstEpuiseVertical() const override;
  bool EstDernierVertical(bool AAvecPiedDeListe) const override;
  void AvancerVertical() override;
  std::string GetNomDocument() const override;
  int32_t NombrePagesPourHauteurCellule(int32_t ATaillePiedDeListe, int32_t AHauteurPremierePage,
                                        int32_t AHauteurPagesSuivantes,
                                        Extended AHauteurCellule) override;

  TypeInfosAffichageBulletin& Affichage() { return FAffichage; }

  TSourcesListes FListeServices;
  TypeBulletinImp FGenreBulletin;
  bool FBulletinClasseJoint;
  bool FBulletinVierge;
  bool FBulletinVide = false;
  bool FAffichageConstruit = false;
  int32_t FTaillePoliceStandardEnPixels = 0;
  bool FModeConseil;
  // The web user the card is made for; none for the administration's prints.
  TDroitsUtilisateurBulletin FUtilisateur;
  // The class's passes over its pupils and what listing its services asks again, that the
  // generation's cards share; null for a card of its own.
  TCacheMoyennesClasse* FCacheMoyennes = nullptr;
  TCacheAffichageServices* FCacheServices = nullptr;

 private:
  // Height of the first AElements elements of the current service.
  int32_t HauteurServices(TBlocImpression& ABloc, int32_t AElements);
  int32_t HauteurSimulee(const TListeService& AService, int32_t AElements, int32_t AHauteur) const;
  bool SimulerPages(int32_t ANombrePages, int32_t ATaillePied, int32_t APremiere,
                    int32_t ASuivantes, int32_t AHauteur);

  TBaseXiMrv& FBase;
  TypeInfosAffichageBulletin FAffichage;
};

}  // namespace calvane
