#pragma once
// A row of five stars for a rating of 0 to 5, with the rating in words beside
// them ("3 stars", "Not rated"). A click on a star gives the rating that many
// stars; a click on the rating's last star clears it. The value editor shows
// it for a rating property, the file-properties panel for the file's rating.
#include <QWidget>

class QLabel;
class QToolButton;

namespace tessaly {

class StarRating : public QWidget {
  Q_OBJECT
 public:
  explicit StarRating(QWidget* parent = nullptr);

  int stars() const { return stars_; }
  // Shows a rating (outside 0 to 5: none) without telling anyone.
  void setStars(int stars);

  QToolButton* Star[5] = {};

  // The stars of a rating as a file holds it ("3", " 4 ", "2.0"); 0 for a
  // text that is no rating of 0 to 5.
  static int StarsOfText(const QString& text);

 signals:
  // The user's click changed the rating.
  void picked(int stars);

 private:
  QLabel* text_ = nullptr;
  int stars_ = 0;
};

}  // namespace tessaly
