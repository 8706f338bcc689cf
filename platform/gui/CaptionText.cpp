// Conversion of the class library's caption marks to Qt's.
#include "platform/gui/CaptionText.h"

#include <QLabel>
#include <QTextDocument>

namespace {

std::string Convert(const std::string& Caption, bool Mnemonic, bool Tab) {
    std::string Result;
    Result.reserve(Caption.size() + 2);
    for (std::size_t I = 0; I < Caption.size(); ++I) {
        const char C = Caption[I];
        const bool HasNext = I + 1 < Caption.size();
        if (C == '~') {
            if (HasNext && Caption[I + 1] == '~') {
                Result += '~';
                ++I;
            } else if (Mnemonic && HasNext) {
                Result += '&';
            }
            continue;
        }
        if (C == '&' && Mnemonic) {
            Result += "&&";
            continue;
        }
        if (C == '\\' && Tab && HasNext && Caption[I + 1] == 't') {
            Result += '\t';
            ++I;
            continue;
        }
        Result += C;
    }
    return Result;
}

} // namespace

QString QtCaption(const std::string& Caption) {
    return QString::fromStdString(Convert(Caption, true, false));
}

QString QtPlainCaption(const std::string& Caption) {
    return QString::fromStdString(Convert(Caption, false, false));
}

QString QtMenuCaption(const std::string& Caption) {
    return QString::fromStdString(Convert(Caption, true, true));
}

QString QtWindowTitle(const std::string& Caption) {
    QString Title = QString::fromStdString(Caption);
    Title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return Title;
}

QString QtToolTip(const std::string& Hint) {
    const QString Text = QString::fromStdString(Hint);
    return Qt::mightBeRichText(Text) ? Qt::convertFromPlainText(Text, Qt::WhiteSpacePre) : Text;
}

void SetLiteralText(QLabel* Label, const QString& Text) {
    Label->setTextFormat(Qt::PlainText);
    Label->setText(Text);
}
