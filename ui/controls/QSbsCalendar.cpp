/*
 * Shows one month as a painted grid of 42 cells under a header holding a month list and a year
 * field. FDate is the centre of it: clicks, the list, the field and the bounds change it, then
 * MettreAJourEntete brings the header back in line and asks for a repaint. FMiseAJour is up while
 * the header is being filled, so that its controls do not report these changes as the user's.
 * Painting and clicking share the same geometry methods and must stay in step. The pop-up version
 * adds rounded corners and passes keys on to its parent.
 */
#include "ui/controls/QSbsCalendar.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {
namespace {

constexpr int KHauteurEntete = 29;

// Droite and Bas lie just outside the rectangle: {2, -6, 8, -4} covers x 2 to 7 and y -6 to -5.
struct TRectAnneau {
  int Gauche, Haut, Droite, Bas;
};
// The hand-drawn ring, relative to the cell's centre.
constexpr TRectAnneau KAnneau[] = {
    {2, -6, 8, -4},   {7, -5, 11, -3},  {11, -4, 13, -3}, {11, -3, 14, -2},  {12, -2, 14, 3},
    {10, 3, 13, 4},   {6, 4, 11, 6},    {-10, 5, 7, 7},   {-12, 4, -9, 6},   {-14, 3, -12, 5},
    {-15, 2, -13, 3}, {-16, 1, -14, 2}, {-15, 0, -13, 1}, {-14, -2, -12, 0}, {-12, -3, -10, -1}};
constexpr TRectAnneau KFermeture[] = {{-10, -4, -7, -2}, {-7, -5, -5, -4}, {-5, -6, 2, -5}};
constexpr TRectAnneau KOuverture[] = {{-10, -4, -8, -2}, {-16, -7, 3, -5}};

// Both forms share KAnneau and differ at the upper left: the selection's is closed, while the
// other leaves row -5 free to the left of x = 2, so its ends do not meet. The -1 below is there
// because QRect's second corner is part of the rectangle.
QRegion Anneau(QPoint ACentre, bool ASelection) {
  QRegion region;
  auto ajouter = [&](const TRectAnneau& ARect) {
    region += QRect(QPoint(ACentre.x() + ARect.Gauche, ACentre.y() + ARect.Haut),
                    QPoint(ACentre.x() + ARect.Droite - 1, ACentre.y() + ARect.Bas - 1));
  };
  for (const TRectAnneau& rect : KAnneau) ajouter(rect);
  if (ASelection)
    for (const TRectAnneau& rect : KFermeture) ajouter(rect);
  else
    for (const TRectAnneau& rect : KOuverture) ajouter(rect);
  return region;
}

// The inside of the closed ring, relative to the centre: what a flood fill from (-11, +1)
// reaches without crossing the ring (left and right, up and down, never across a corner).
const QRegion& InterieurAnneau() {
  // Worked out once, on first use, around (0, 0); the painting then only translates it to the
  // selected cell.
  static const QRegion interieur = [] {
    // The ring's box (-16 .. +13, -7 .. +6) with a margin the fill cannot reach.
    constexpr int KGauche = -18, KHaut = -9, KLargeur = 34, KHauteur = 18;
    const QRegion anneau = Anneau(QPoint(0, 0), true);
    std::vector<bool> vu(KLargeur * KHauteur, false);
    std::vector<QPoint> aVoir = {QPoint(-11, 1)};
    QRegion resultat;
    while (!aVoir.empty()) {
      const QPoint point = aVoir.back();
      aVoir.pop_back();
      const int x = point.x() - KGauche, y = point.y() - KHaut;
      if (x < 0 || y < 0 || x >= KLargeur || y >= KHauteur) continue;
      // A point can be stacked by several neighbours before it is visited; the later copies are
      // dropped here, which also ends the loop. The index runs by rows: (-11, 1) becomes x = 7, y
      // = 10, so 10 * 34 + 7 = 347.
      if (vu[y * KLargeur + x] || anneau.contains(point)) continue;
      vu[y * KLargeur + x] = true;
      resultat += QRect(point, QSize(1, 1));
      for (const QPoint pas : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        aVoir.push_back(point + pas);
    }
    return resultat;
  }();
  return interieur;
}

// Moves by years and months, keeping the day within the target month's length.
QDate DeplacerDate(const QDate& ADate, int AAnnees, int AMois) {
  // The month may leave 1 to 12 and is brought back by carrying years: November plus 3 gives 14,
  // then February of the next year.
  int annee = ADate.year() + AAnnees, mois = ADate.month() + AMois;
  while (mois > 12) mois -= 12, ++annee;
  while (mois < 1) mois += 12, --annee;
  // 31 January 2024 plus one month gives 29 February; without the limit the QDate would be
  // invalid.
  const int jour = std::min(ADate.day(), QDate(annee, mois, 1).daysInMonth());
  return QDate(annee, mois, jour);
}

QDate PremierDuMois(const QDate& ADate) {
  return QDate(ADate.year(), ADate.month(), 1);
}

// The whole day of ADate as a TDateTime: days since 30 December 1899 (Julian day 2415019).
double JourEntier(const QDate& ADate) {
  // 1 January 1900 gives 2. The forbidden dates are stored and looked up through this one
  // conversion, so the time of day plays no part.
  return static_cast<double>(ADate.toJulianDay() - 2415019);
}

}  // namespace

TQSbsSkinMonthCalendar::TQSbsSkinMonthCalendar(QWidget* AParent)
    : QWidget(AParent),
      FSkin(this),
      FCouleur(JeuCouleursSouris().CouleurLight),
      FDate(QDateTime::currentDateTime()) {
  resize(200, 150);
  QFont police("Arial");
  police.setPointSize(8);
  setFont(police);
  // AppliquerSkin is virtual, so a call made after construction reaches the pop-up's own version
  // too.
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
  FEntete = new TQSPanelArrondi(this);
  FEntete->SetParentRayonCourbure(false);
  FEntete->SetParentCoinsArrondis(false);
  FEntete->SetRayonCourbure(8);
  FEntete->SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akBasDroit});
  FMois = new TQSbsSkinComboBox(FEntete);
  FMois->resize(100, 17);
  FMois->setMaxVisibleItems(12);
  FMois->OnChange = [this](QObject*) {
    if (!FMiseAJour) MoisChoisi(FMois->currentIndex());
  };
  FAnnee = new TQSbsSkinSpinEdit(FEntete);
  FAnnee->resize(60, 17);
  // The field accepts years that AnneeSaisie ignores, so a partly typed one such as 198 can stand
  // in it without moving the date.
  FAnnee->setRange(0, 9999);
  QObject::connect(FAnnee, &QSpinBox::valueChanged, this, [this](int AValeur) {
    if (!FMiseAJour) AnneeSaisie(AValeur);
  });
  // Qt holds back a hidden widget's resize event until it is shown, so the header is placed here
  // without waiting for resizeEvent.
  DisposerEntete();
  MettreAJourEntete();
}

void TQSbsSkinMonthCalendar::SetQSSkinData(TQSbsSkinData* ASkinData) {
  FSkin.SetQSSkinData(ASkinData);
  FMois->SetQSSkinData(ASkinData);
  FAnnee->SetQSSkinData(ASkinData);
}

void TQSbsSkinMonthCalendar::AppliquerSkin(TQSbsSkinData* ASkinData) {
  // The colours are copied, and paintEvent reads the copy rather than the skin.
  FJeu = ASkinData->SkinJeuxCouleurs();
  FCouleur = FJeu.CouleurLight;
  QPalette palette = FEntete->palette();
  palette.setColor(QPalette::Window, QCouleur(FJeu.CouleurFoncee));
  FEntete->setPalette(palette);
  FEntete->setAutoFillBackground(true);
  update();
}

bool TQSbsSkinMonthCalendar::AjouterDateInterdite(const QDate& ADate) {
  return FDatesInterdites.Add(JourEntier(ADate));
}

// Both ends are included: 30 March to 2 April adds four days. An end before the start adds
// nothing.
void TQSbsSkinMonthCalendar::AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin) {
  for (QDate jour = ADebut; jour <= AFin; jour = jour.addDays(1))
    FDatesInterdites.Add(JourEntier(jour));
}

void TQSbsSkinMonthCalendar::AjouterDatesInterdites(const std::vector<QDate>& ADates) {
  for (const QDate& date : ADates) FDatesInterdites.Add(JourEntier(date));
}

void TQSbsSkinMonthCalendar::SetDateMin(const QDate& ADate) {
  if (ADate == FDateMin) return;
  FDateMin = ADate;
  // The date must move before the field's minimum does. With a date in 2018 and a minimum in 2020,
  // setMinimum pushes the field to 2020 and its signal reaches AnneeSaisie, which finds the date
  // already in 2020 and stops. The other way round, it would move the date itself and raise
  // OnClick.
  if (FDateMin.isValid() && FDate.date() < FDateMin) FDate = QDateTime(FDateMin, QTime(0, 0));
  if (FDateMin.isValid()) FAnnee->setMinimum(FDateMin.year());
  DisposerEntete();
  MettreAJourEntete();
}

void TQSbsSkinMonthCalendar::SetDateMax(const QDate& ADate) {
  if (ADate == FDateMax) return;
  FDateMax = ADate;
  // Same order as in SetDateMin: the date first, so that the field's signal finds nothing left to
  // change.
  if (FDateMax.isValid() && FDate.date() > FDateMax) FDate = QDateTime(FDateMax, QTime(0, 0));
  if (FDateMax.isValid()) FAnnee->setMaximum(FDateMax.year());
  DisposerEntete();
  MettreAJourEntete();
}

void TQSbsSkinMonthCalendar::SetModeAffichageMois(TypeModeAffichageMois AMode) {
  if (AMode == FMode) return;
  FMode = AMode;
  DisposerEntete();
  MettreAJourEntete();
}

bool TQSbsSkinMonthCalendar::EstInterdite(const QDate& ADate) const {
  if (FDateMin.isValid() && ADate < FDateMin) return true;
  if (FDateMax.isValid() && ADate > FDateMax) return true;
  // Qt counts Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves the others, the
  // numbering the set of days is read with here and in paintEvent.
  if (JoursInterdits.Contient(static_cast<TbsDayOfWeek>(ADate.dayOfWeek() % 7))) return true;
  return FDatesInterdites.Contains(JourEntier(ADate));
}

// A date within the bounds keeps its time; one brought back to a bound starts at midnight.
// Forbidden days are not tested here: mouseReleaseEvent does so before calling.
void TQSbsSkinMonthCalendar::SetDate(const QDateTime& ADate) {
  QDateTime date = ADate;
  if (FDateMin.isValid() && date.date() < FDateMin) date = QDateTime(FDateMin, QTime(0, 0));
  if (FDateMax.isValid() && date.date() > FDateMax) date = QDateTime(FDateMax, QTime(0, 0));
  FDate = date;
  MettreAJourEntete();
}

// Lists either each month between the two bounds, when the mode asks for it and both are set, or
// the months of ADate's year cut to the bounds. With a minimum of 15 March 2024, a date in 2024
// gives March to December, ten entries. Returns true only if the list was rebuilt.
bool TQSbsSkinMonthCalendar::ReconstruireListeMois(const QDate& ADate) {
  QDate premier, dernier;
  const bool tous = FMode == TypeModeAffichageMois::MAM_TousEntreMinEtMax && FDateMin.isValid() &&
                    FDateMax.isValid();
  if (tous) {
    premier = PremierDuMois(FDateMin);
    dernier = PremierDuMois(FDateMax);
  } else {
    premier = QDate(ADate.year(), 1, 1);
    dernier = QDate(ADate.year(), 12, 1);
    if (FDateMin.isValid() && FDateMin.year() == ADate.year()) premier = PremierDuMois(FDateMin);
    if (FDateMax.isValid() && FDateMax.year() == ADate.year()) dernier = PremierDuMois(FDateMax);
  }
  std::vector<TypeInfosMois> liste;
  // Entries carry their year even when the name does not show it, so another year counts as
  // another list; MoisChoisi relies on that year.
  for (QDate mois = premier; mois <= dernier; mois = mois.addMonths(1)) liste.push_back({mois});
  // The same months named another way (with or without their year) are rebuilt too.
  if (liste == FListeMois && FMois->count() == static_cast<int>(liste.size()) &&
      tous == FListeAvecAnnees)
    return false;
  FListeMois = std::move(liste);
  FListeAvecAnnees = tous;
  FMois->Vider();
  const QLocale locale;
  for (const TypeInfosMois& mois : FListeMois) {
    QString nom = locale.standaloneMonthName(mois.Date.month(), QLocale::LongFormat);
    if (tous) nom += " " + QString::number(mois.Date.year());
    FMois->AjouterSansEvenement(nom);
  }
  return true;
}

void TQSbsSkinMonthCalendar::MettreAJourEntete() {
  FMiseAJour = true;
  FAnnee->setValue(FDate.date().year());
  const bool reconstruite = ReconstruireListeMois(FDate.date());
  int choix = -1;
  for (size_t i = 0; i < FListeMois.size(); ++i)
    if (FListeMois[i].Date == PremierDuMois(FDate.date())) choix = static_cast<int>(i);
  // The date's month may be outside the list. With a maximum of 31 May 2024, going from 20 August
  // 2023 to 2024 leaves January to May: August is not before January, so the last entry is taken.
  // With a list starting in March, a date in January of that year takes the first.
  if (choix < 0 && !FListeMois.empty()) {
    const QDate premier = FListeMois.front().Date;
    choix = (premier.year() < FDate.date().year() || FDate.date().month() >= premier.month())
                ? static_cast<int>(FListeMois.size()) - 1
                : 0;
  }
  FMois->setCurrentIndex(choix);
  FMiseAJour = false;
  // The date now follows the entry chosen for it: 20 August 2024 becomes 20 May. This comes back
  // into this method through Deplacer, hence the flag lowered beforehand, and stops there because
  // the second pass finds the list unchanged.
  if (reconstruite && choix >= 0 && FListeMois[choix].Date != PremierDuMois(FDate.date()))
    MoisChoisi(choix);
  update();
}

void TQSbsSkinMonthCalendar::Deplacer(int AAnnees, int AMois) {
  // The time of day is kept, and the header is up to date before OnClick is told.
  FDate = QDateTime(DeplacerDate(FDate.date(), AAnnees, AMois), FDate.time());
  MettreAJourEntete();
  if (OnClick) OnClick(this);
}

void TQSbsSkinMonthCalendar::MoisChoisi(int AIndex) {
  // A list without a selection gives -1, which is ignored.
  if (AIndex < 0 || AIndex >= static_cast<int>(FListeMois.size())) return;
  const QDate cible = FListeMois[AIndex].Date;
  const QDate date = FDate.date();
  // Picking the month already shown raises no OnClick.
  if (cible.year() == date.year() && cible.month() == date.month()) return;
  Deplacer(cible.year() - date.year(), cible.month() - date.month());
}

void TQSbsSkinMonthCalendar::AnneeSaisie(int AAnnee) {
  // The test on the current year keeps the field from raising OnClick when it merely repeats the
  // date.
  if (AAnnee < 1761 || AAnnee > 9999 || AAnnee == FDate.date().year()) return;
  Deplacer(AAnnee - FDate.date().year(), 0);
}

void TQSbsSkinMonthCalendar::DisposerEntete() {
  FEntete->setGeometry(1, 1, width() - 1, KHauteurEntete);
  const bool tous = FMode == TypeModeAffichageMois::MAM_TousEntreMinEtMax && FDateMin.isValid() &&
                    FDateMax.isValid();
  // Names followed by their year need the wider list, and the year field is then hidden since the
  // list covers the years.
  FMois->setGeometry(8, (KHauteurEntete - 17) / 2, tous ? 150 : 100, 17);
  FAnnee->setVisible(!tous);
  // QRect::right() is the last column inside, hence the + 1: 8 + 100 wide, then a gap of 8, puts
  // the field at x = 116.
  FAnnee->setGeometry(FMois->geometry().right() + 1 + 8, (KHauteurEntete - 17) / 2, 60, 17);
}

void TQSbsSkinMonthCalendar::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  DisposerEntete();
}

int TQSbsSkinMonthCalendar::LargeurColonne() const {
  return (width() - 4) / 7;
}

int TQSbsSkinMonthCalendar::HautGrille() const {
  return QFontMetrics(font()).height() + KHauteurEntete + 8 + 1;
}

// What remains under the day names, shared by six rows. A widget too low gives zero or less, which
// mouseReleaseEvent checks before dividing.
int TQSbsSkinMonthCalendar::HauteurLigne() const {
  return (height() - HautGrille() - 4) / 6;
}

// The day number of the top left cell, 1 being the first of the month and 0 the day before it.
// FirstDayOfWeek is the day just before the first column, Sunday being 1: the default 1 starts the
// weeks on Monday.
int TQSbsSkinMonthCalendar::PremierNumero() const {
  const QDate premier = PremierDuMois(FDate.date());
  // Sunday 1 … Saturday 7.
  const int jourSemaine = premier.dayOfWeek() % 7 + 1;
  // With the default, a month starting on Wednesday (4) gives 3, so the grid starts at -1 and the
  // 1st falls in the third column. One starting on Sunday gives 0, the last column: the grid
  // starts at -5 and the 1st is the seventh cell.
  const int decalage = (jourSemaine - FirstDayOfWeek + 7) % 7;
  return decalage == 0 ? -5 : 2 - decalage;
}

QDate TQSbsSkinMonthCalendar::DateCellule(int ALigne, int AColonne) const {
  return PremierDuMois(FDate.date()).addDays(PremierNumero() - 1 + ALigne * 7 + AColonne);
}

QPoint TQSbsSkinMonthCalendar::CentreCellule(int ALigne, int AColonne) const {
  const int largeur = LargeurColonne(), hauteur = HauteurLigne();
  // The 3 pixels under the line are also taken off in mouseReleaseEvent; changing one without the
  // other would shift the clicks.
  const int bas = HautGrille() + hauteur + 3 + ALigne * hauteur;
  return {2 + AColonne * largeur + largeur / 2, bas - hauteur / 2};
}

void TQSbsSkinMonthCalendar::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  FSkin.InitSiNecessaire();
  QPainter peintre(this);
  peintre.fillRect(rect(), QCouleur(FCouleur));
  peintre.setFont(font());
  const int largeur = LargeurColonne();
  const QLocale locale;
  const int yNoms = KHauteurEntete + 8;
  for (int colonne = 0; colonne < 7; ++colonne) {
    // Sunday 1 … Saturday 7 in the order starting after FirstDayOfWeek.
    const int jour = (FirstDayOfWeek + colonne) % 7 + 1;
    // QLocale numbers the days from Monday 1 to Sunday 7.
    const int jourQt = jour == 1 ? 7 : jour - 1;
    const bool interdit = JoursInterdits.Contient(static_cast<TbsDayOfWeek>(jour - 1));
    peintre.setPen(interdit ? QCouleur(FJeu.CouleurLegere) : QColor(Qt::black));
    peintre.drawText(QRect(2 + colonne * largeur, yNoms, largeur, QFontMetrics(font()).height()),
                     Qt::AlignHCenter, locale.dayName(jourQt, QLocale::ShortFormat));
  }
  const int y0 = HautGrille();
  peintre.setPen(QCouleur(FJeu.CouleurFoncee));
  peintre.drawLine(1, y0, width() - 2, y0);
  const int hauteur = HauteurLigne();
  const QDate aujourdhui = QDate::currentDate();
  // Six rows always hold the month: at most 6 cells come before the 1st, and 6 + 31 = 37 of 42.
  for (int ligne = 0; ligne < 6; ++ligne)
    for (int colonne = 0; colonne < 7; ++colonne) {
      const QDate date = DateCellule(ligne, colonne);
      const QPoint centre = CentreCellule(ligne, colonne);
      const QRect cellule(centre.x() - largeur / 2, centre.y() - hauteur / 2, largeur, hauteur);
      QFont police = font();
      police.setBold(BoldDays);
      QColor couleur;
      const bool interdite = EstInterdite(date);
      // Only a date at midnight is ringed as chosen, which is what a click sets. The date taken at
      // construction carries the current time, so today then usually gets the open ring instead.
      const bool choisie = FDate == QDateTime(date, QTime(0, 0)) && !interdite;
      if (choisie) {
        const QColor surbrillance = palette().color(QPalette::Highlight);
        const QRegion anneau = Anneau(centre, true) + InterieurAnneau().translated(centre);
        for (const QRect& bande : anneau) peintre.fillRect(bande, surbrillance);
        couleur = Qt::white;
      } else if (interdite) {
        police.setItalic(true);
        couleur = QCouleur(FJeu.CouleurClaire);
      } else if (date.month() == FDate.date().month()) {
        couleur = QCouleur(FJeu.CouleurFoncee);
      } else {
        police.setItalic(true);
        couleur = QCouleur(FJeu.CouleurMoyen2);
      }
      peintre.setFont(police);
      peintre.setPen(couleur);
      peintre.drawText(cellule, Qt::AlignCenter, QString::number(date.day()));
      if (date == aujourdhui && !choisie)
        for (const QRect& bande : Anneau(centre, false))
          peintre.fillRect(bande, QCouleur(FJeu.CouleurFoncee));
    }
}

void TQSbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton) return;
  const QPoint point = AEvenement->position().toPoint();
  const int largeur = LargeurColonne(), hauteur = HauteurLigne();
  // The cell sizes are divisors below.
  if (largeur <= 0 || hauteur <= 0) return;
  const int colonne = (point.x() - 1) / largeur, ligne = (point.y() - HautGrille() - 3) / hauteur;
  // The point is tested as well as the cell, because integer division rounds towards zero: a click
  // 5 pixels above the first row would otherwise count as row 0.
  if (point.y() < HautGrille() + 3 || point.x() < 1 || colonne >= 7 || ligne >= 6) return;
  const QDate date = DateCellule(ligne, colonne);
  if (EstInterdite(date)) return;
  // A day of a neighbouring month is accepted too, and the grid then turns to that month.
  SetDate(QDateTime(date, QTime(0, 0)));
  if (OnNumberClick) OnNumberClick(this);
}

TQSbsSkinPopupMonthCalendar::TQSbsSkinPopupMonthCalendar(QWidget* AParent)
    : TQSbsSkinMonthCalendar(AParent), FArrondi(this) {
  // A pop-up with the system's drop shadow, as drop-down lists have.
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  FArrondi.SetRayonCourbure(8);
  // The top left corner is not in the set.
  FArrondi.SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                             TCoinsArrondisKind::akBasDroit});
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.SetMAJRegion(true);
}

void TQSbsSkinPopupMonthCalendar::AppliquerSkin(TQSbsSkinData* ASkinData) {
  TQSbsSkinMonthCalendar::AppliquerSkin(ASkinData);
  FArrondi.GetCouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  FArrondi.GetCouleurBordure()->SetCouleurInactive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
}

void TQSbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* AEvenement) {
  TQSbsSkinMonthCalendar::paintEvent(AEvenement);
  // The base class's painter ended with its paintEvent, so a second one can be opened to draw the
  // border over the grid.
  QPainter peintre(this);
  FArrondi.AppliquerArrondis(true, peintre, FRegion, rect(), true);
}

void TQSbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* AEvenement) {
  // Raised before the base class handles the new size, so that the next paint is told the rounded
  // shape has to follow it.
  FArrondi.SetMAJRegion(true);
  TQSbsSkinMonthCalendar::resizeEvent(AEvenement);
}

void TQSbsSkinPopupMonthCalendar::keyPressEvent(QKeyEvent* AEvenement) {
  // Escape goes to QWidget's handler, which closes a pop-up; without a parent, the other keys go
  // there as well.
  if (AEvenement->key() != Qt::Key_Escape && parentWidget())
    QApplication::sendEvent(parentWidget(), AEvenement);
  else
    TQSbsSkinMonthCalendar::keyPressEvent(AEvenement);
}

// The pointer is converted to the widget's own coordinates, those of rect(), before the test.
void TQSbsSkinPopupMonthCalendar::changeEvent(QEvent* AEvenement) {
  TQSbsSkinMonthCalendar::changeEvent(AEvenement);
  // Leaving it hides it, unless the pointer is over it.
  if (AEvenement->type() == QEvent::ActivationChange && !isActiveWindow() &&
      !rect().contains(mapFromGlobal(QCursor::pos())))
    hide();
}

}  // namespace calvane
