// Where the course's files lie beside the program, as the course maker gives them (`coursemaker layout`): the same
// names the program reads.
import { execFileSync } from 'node:child_process';
import path from 'node:path';

// The layout of the coursemaker at `coursemaker`: layout.file(name, values) is the path of file `name` relative to
// the program folder, with "/" between folders, its "{part}" placeholders filled from `values`.
export function courseLayout(coursemaker) {
    const patterns = JSON.parse(execFileSync(coursemaker, ['layout'], { encoding: 'utf8' }));
    const file = (name, values = {}) => {
        if (!(name in patterns)) throw new Error(`coursemaker names no course file "${name}"`);
        return patterns[name].replace(/\{(\w+)\}/g, (_, part) => {
            if (!(part in values)) throw new Error(`the course file "${name}" needs its ${part}`);
            return String(values[part]);
        });
    };
    // A syllable's recording lies in the folder of its first letter.
    const syllable = (name) => file('syllableRecording', { letter: name[0].toUpperCase(), syllable: name });
    const folderOf = (name, values) => path.posix.dirname(file(name, values));
    return { file, syllable, folderOf };
}
