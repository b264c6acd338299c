#pragma once
// What the battle model takes from the layers above it: the difficulty tab selected on the stage
// map (the scenes register the same SelectedDifficulty object here and with MissionManager) and
// the cloud copy of the document after a won campaign mission. Until one is registered the
// difficulty is normal and an upload is skipped, each logged once. The registering side keeps
// its object alive and registers null before it goes away.

class SelectedDifficulty;

// The cloud copy of the document (DocumentService).
class DocumentUpload {
public:
    virtual ~DocumentUpload() = default;
    virtual void uploadDocument(bool force) = 0;
};

class BattleServices {
public:
    static void setSelectedDifficulty(SelectedDifficulty* source);
    static void setDocumentUpload(DocumentUpload* upload);

    // 0 normal, 1 hard, 2 nightmare; a value outside them counts as normal.
    static int selectedDifficulty();
    static void uploadDocument(bool force);
};
