/*
 * Turns the print system's state into a sentence for the user, or an empty string when nothing
 * speaks against printing. With CUPS, the queue's options and the thread's last status are read;
 * otherwise only Qt's printer state is.
 */
#include "ui/printing/printqueue.h"

#include <QPrinterInfo>

#ifdef ORVEX_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace orvex {

#ifdef ORVEX_HAVE_CUPS

QString queueRefusal(const QString& printerName)
{
    // "office/draft" is looked up as "office".
    const QByteArray name = printerName.section('/', 0, 0).toLocal8Bit(); // without instance
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest)
        return QStringLiteral("The printer %1 cannot be reached.").arg(printerName);
    const auto option = [dest](const char* key) {
        // A missing option gives null, which becomes an empty string and so counts as no refusal.
        return QString::fromUtf8(cupsGetOption(key, dest->num_options, dest->options));
    };
    QString refusal;
    if (option("printer-is-accepting-jobs") == "false")
        refusal = QStringLiteral("The printer %1 does not accept print jobs.").arg(printerName);
    else if (option("printer-state") == QString::number(IPP_PSTATE_STOPPED))
        refusal = QStringLiteral("The printer %1 is stopped.").arg(printerName);
    cupsFreeDests(1, dest);
    return refusal;
}

QString lastJobRefusal()
{
    // Success codes run up to this one, errors lie above it. Another CUPS call on this thread
    // would overwrite the status.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    return QStringLiteral("The print system refused the job. It said: %1")
        .arg(QString::fromUtf8(cupsLastErrorString()));
}

#else

QString queueRefusal(const QString& printerName)
{
    if (QPrinterInfo::printerInfo(printerName).state() == QPrinter::Error)
        return QStringLiteral("The printer %1 is not ready.").arg(printerName);
    return {};
}

QString lastJobRefusal()
{
    return {};
}

#endif

} // namespace orvex
